/*
 * Gives the application a fixed style and then a fixed palette, so that stock widgets do not take
 * their colours from the desktop's theme.
 */
#include "app/light_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "widgets/palette.h"

namespace kestrune {

void useLightLook(QApplication& app)
{
    // create returns null when the style is not available; the current style then stays and the
    // palette is still applied. The application takes ownership of the new style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);

    const QColor face = xpBeige();  // the dialog face of the wizard's pages
    QPalette light;
    light.setColor(QPalette::Window, face);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF5, 0xEE));
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Button, face);
    light.setColor(QPalette::ButtonText, Qt::black);
    light.setColor(QPalette::BrightText, Qt::white);
    light.setColor(QPalette::Highlight, QColor(0x31, 0x6A, 0xC5));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    light.setColor(QPalette::ToolTipText, Qt::black);
    light.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    light.setColor(QPalette::Link, QColor(0x00, 0x66, 0xCC));
    // Light, Midlight, Mid, Dark and Shadow run from brightest to darkest, as styles expect when
    // they shade raised and sunken edges.
    light.setColor(QPalette::Light, Qt::white);
    light.setColor(QPalette::Midlight, QColor(0xF1, 0xEF, 0xE2));
    light.setColor(QPalette::Mid, QColor(0xAC, 0xA8, 0x99));
    light.setColor(QPalette::Dark, QColor(0x71, 0x6F, 0x64));
    light.setColor(QPalette::Shadow, Qt::black);
    const QColor greyed(0xAC, 0xA8, 0x99);
    // The calls above name no colour group and so set active, inactive and disabled alike. The
    // greys must follow them, or black would overwrite them.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        light.setColor(QPalette::Disabled, role, greyed);
    app.setPalette(light);
}

}  // namespace kestrune

// The program's look for stock widgets holds whatever the desktop's palette: light and legible.
#include <QApplication>
#include <QFileDialog>
#include <QStyle>
#include <gtest/gtest.h>

#include "app/light_look.h"

namespace kestrune {
namespace {

TEST(LightLook, StockWidgetsAreLightWithDarkTextOverADarkDesktopPalette)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const QPalette before = QApplication::palette();
    QPalette dark;  // as a dark desktop theme would hand it over
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);

    useLightLook(*app);
    QFileDialog dialog(nullptr, "Choose", QString());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QPalette shown = dialog.palette();
    EXPECT_GT(shown.color(QPalette::Window).lightness(), 200);
    EXPECT_GT(shown.color(QPalette::Base).lightness(), 240);
    EXPECT_LT(shown.color(QPalette::Text).lightness(), 60);
    EXPECT_LT(shown.color(QPalette::WindowText).lightness(), 60);
    EXPECT_LT(shown.color(QPalette::ButtonText).lightness(), 60);
    EXPECT_EQ(QApplication::style()->name(), "fusion");

    QApplication::setPalette(before);
}

}  // namespace
}  // namespace kestrune

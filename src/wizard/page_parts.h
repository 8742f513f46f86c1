// Small pieces the wizard's pages are built from: wrapped text in the kit's fonts, extra space
// above an item, and the framed inner page.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <string_view>

class QBoxLayout;

namespace kestrune {

class TextBlock;
class XPLink;
class XPWizardPage;
struct PageServices;

// Wrapped text that follows the width it is given; black unless told otherwise.
TextBlock* paragraph(const QString& text, const QFont& font, const QColor& colour = Qt::black);

// The item with `above` points of extra space over it (and `leading` points on its left).
QWidget* spacedAbove(QWidget* item, int above, int leading = 0);

// The child with an even margin on every side, at the top of what it is given (the content of a
// scrolling box).
QWidget* withMargin(QWidget* child, int margin);

// An inner page: the header band with its title, subtitle and the logo, the etched line, the content.
// Assistive technology hears the subtitle and then the purpose lines as the page's description.
XPWizardPage* wizardPage(
    const QString& title, const QString& subtitle, QWidget* content, const QStringList& purpose = {});

// Names a page for assistive technology as a region of the window: its heading, then the lines
// that say what it is for, which a screen reader speaks as the focus enters it.
void describePage(QWidget* page, const QString& heading, const QStringList& purpose);

// One of the builder's own figures (its contract's words), set into a page's sentence.
QString fromContract(std::string_view text);

// Shows or hides the widget, touching it only when that changes.
void showIf(QWidget* widget, bool shown);

// A vertical stack with no margin and `spacing` points between items. Items added without an
// alignment take the stack's width (wrapped text, boxes); controls are added at the leading edge.
QBoxLayout* leadingStack(QWidget* owner, int spacing);

// The link, its clicks opened through the pages' services (where tests can see them) when
// they offer a way to open addresses.
XPLink* openedThrough(XPLink* link, const PageServices& services);

}  // namespace kestrune

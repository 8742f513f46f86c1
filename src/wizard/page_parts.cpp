/*
 * Small builders and helpers that the wizard's pages share. The builders hand back parentless
 * widgets for the caller to place in a layout, and the other helpers change a widget that the
 * caller already has.
 */
#include "wizard/page_parts.h"

#include <QVBoxLayout>

#include "product/artwork_logo.h"
#include "widgets/accessible_role.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_choices.h"
#include "wizard/page_widget.h"

namespace kestrune {

TextBlock* paragraph(const QString& text, const QFont& font, const QColor& colour)
{
    return new TextBlock(text, font, colour);
}

QWidget* spacedAbove(QWidget* item, int above, int leading)
{
    // Adding the item to this layout makes the holder its parent, so deleting the holder deletes
    // the item too.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(leading, above, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(item);
    return holder;
}

QWidget* withMargin(QWidget* child, int margin)
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    layout->addWidget(child);
    layout->addStretch(1);
    return holder;
}

XPWizardPage* wizardPage(
    const QString& title, const QString& subtitle, QWidget* content, const QStringList& purpose)
{
    auto* page = new XPWizardPage(title, subtitle, content);
    page->setEmblem(new Logo(50));
    // Without purpose lines nothing is described here, not even the subtitle; such a page calls
    // describePage itself.
    if (!purpose.isEmpty()) describePage(page, title, QStringList {subtitle} + purpose);
    return page;
}

QString fromContract(std::string_view text)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void describePage(QWidget* page, const QString& heading, const QStringList& purpose)
{
    setAccessibleRegion(page, heading, purpose.join(QLatin1Char(' ')));
}

void showIf(QWidget* widget, bool shown)
{
    // A hidden widget that should show gives true == true, so it is changed; a hidden one that
    // should stay hidden gives true == false and is left alone.
    if (widget->isHidden() == shown) widget->setVisible(shown);
}

QBoxLayout* leadingStack(QWidget* owner, int spacing)
{
    auto* stack = new QVBoxLayout(owner);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacing);
    return stack;
}

XPLink* openedThrough(XPLink* link, const PageServices& services)
{
    if (services.openUrl) {
        // The function is copied into the handler, so a click does not depend on `services` still
        // being there.
        const auto open = services.openUrl;
        link->setOpener([open](const QUrl& url) { open(url.toString().toStdString()); });
    }
    return link;
}

}  // namespace kestrune

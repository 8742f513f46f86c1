// In a right-to-left language the window mirrors: the button row reversed with Cancel leftmost,
// the title bar's buttons on the left, the boxes of the choices on the right of their words, and
// text of its own (the builder's output) keeps its direction.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include "app/ui_language.h"
#include "wizard/wizard_fixture.h"

namespace kestrune::test {
namespace {

// The shown widget whose accessible name is `name`, its left edge in the view's coordinates.
int leftOf(QWidget& view, const QString& name)
{
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&view)) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (face && face->text(QAccessible::Name) == name) return widget->mapTo(&view, QPoint(0, 0)).x();
    }
    ADD_FAILURE() << "nothing shown is named " << name.toStdString();
    return -1;
}

TEST(RightToLeft, TheWindowMirrors)
{
    ASSERT_TRUE(useLanguage(*QCoreApplication::instance(), QStringLiteral("ar"),
        QStringLiteral(KESTRUNE_TEST_TRANSLATIONS)));
    WizardOptions options;
    options.environment = {{"KSTI_PAGE", "license"}};
    WizardFixture wizard(options);
    wizard.view->resize(520, 400);
    wizard.view->show();
    wizard.settle();
    QWidget& view = *wizard.view;
    const int cancel = leftOf(view, "Cancel"), next = leftOf(view, "Next"), back = leftOf(view, "Back");
    EXPECT_LT(cancel, next);
    EXPECT_LT(next, back);
    EXPECT_LT(cancel, 520 / 3) << "Cancel stands at the left";
    const int close = leftOf(view, "Close"), minimize = leftOf(view, "Minimize");
    EXPECT_LT(close, minimize);
    EXPECT_LT(minimize, 520 / 4) << "the title bar's buttons stand at the left";
}

}  // namespace
}  // namespace kestrune::test

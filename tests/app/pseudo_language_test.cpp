// Every page in the pseudo-language: each text a user reads or hears carries its marks, so a
// text that escapes translation shows here wherever it lives.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

#include "app/ui_language.h"
#include "wizard/page_list.h"
#include "wizard/wizard_fixture.h"

namespace kestrune::test {
namespace {

// What a page holds that is data, not words of ours, shown as it is in any language: a path, a
// web address, and what the builder reported.
bool isData(const QString& text, const Phase& phase)
{
    static const QRegularExpression address(QStringLiteral(R"(^[\w.-]+\.[a-z]+/\S*$)"));
    const bool reported = phase.isFailed() && phase.failure().kind == Failure::Kind::reported;
    return text.startsWith(u'/') || text.startsWith(u'~') || address.match(text).hasMatch() ||
        (reported && text == QString::fromStdString(phase.message()));
}

TEST(PseudoLanguage, EveryTextOnEveryPageIsTranslated)
{
    ASSERT_TRUE(useLanguage(
        *QCoreApplication::instance(), QStringLiteral("en_XA"), QStringLiteral(KESTRUNE_PSEUDO_FOLDER)));
    for (std::string_view name : previewNames()) {
        SCOPED_TRACE(std::string(name));
        WizardOptions options;
        options.environment = {{"KSTI_PAGE", std::string(name)}};
        WizardFixture wizard(options);
        wizard.settle();
        int texts = 0;
        for (QWidget* widget : wizard.view->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(wizard.view.get())) continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            if (!face) continue;
            for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
                const QString text = face->text(kind);
                if (text.isEmpty() || isData(text, wizard.installer().phase())) continue;
                ++texts;
                EXPECT_TRUE(text.contains(u'⟦'))
                    << widget->metaObject()->className() << ": " << text.toStdString();
            }
        }
        EXPECT_GT(texts, 3);
    }
}

}  // namespace
}  // namespace kestrune::test

// What every page says names this computer as it is: no Mac, Apple or Homebrew on Linux, and
// the sentences of the platform's table where the pages name the machine.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QRegularExpression>
#include <algorithm>

#include "engine/build/builder_contract.h"
#include "product/contract_figures.h"
#include "product/platform_words.h"
#include "wizard/page_parts.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

// Every text a page holds, shown or hidden for now, as assistive technology reads it.
QStringList textsOf(QWidget& root)
{
    QStringList texts;
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
            if (const QString name = face->text(QAccessible::Name); !name.isEmpty()) texts << name;
    return texts;
}

TEST(PageWords, NoPageNamesAnotherPlatform)
{
    if (builtFor == Platform::macOS) GTEST_SKIP() << "the Mac's own words are right on the Mac";
    const QRegularExpression otherPlatform(R"(\b(Mac|macOS|Apple|Silicon|brew|Homebrew|Xcode)\b)");
    QStringList seen;
    for (const char* page : {"welcome", "license", "select", "components", "install", "done", "failed"}) {
        SCOPED_TRACE(page);
        WizardOptions options;
        options.environment = {{"KSTI_PAGE", page}};
        WizardFixture wizard(options);
        wizard.settle();
        const QStringList texts = textsOf(*wizard.view);
        EXPECT_FALSE(texts.isEmpty());
        for (const QString& text : texts)
            EXPECT_FALSE(otherPlatform.match(text).hasMatch()) << text.toStdString();
        seen << texts;
    }
    // The sentences that name the machine are there, in this platform's words.
    for (PlatformWord word : {PlatformWord::welcomeIntro, PlatformWord::componentsSubtitle,
             PlatformWord::checksHeading, PlatformWord::buildingHere}) {
        const QString text = platformText(word);
        EXPECT_TRUE(seen.contains(text) || std::any_of(seen.begin(), seen.end(), [&](const QString& s) {
            return s.contains(text);
        })) << text.toStdString();
    }
}

// The figures a page gives of the builder's work are the contract's values, in the words the
// one formatting function gives them, wherever the page shows them.
TEST(PageWords, FiguresTheUserReadsComeFromTheContract)
{
    const QString neededSpace = neededSpaceText();
    const struct {
        const char* page;
        QString figure;
    } cases[] = {
        {"welcome", neededSpace}, {"welcome", buildDurationText()},
        {"components", neededSpace},  // the readiness panel's disk row
        {"components", buildToolsText()}, {"components", buildToolsSizeText()},
        {"components", movieToolSizeText()}, {"failed", neededSpace},  // the preview's failure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.figure.toStdString());
        WizardOptions options;
        options.environment = {{"KSTI_PAGE", c.page}};
        WizardFixture wizard(options);
        wizard.settle();
        const QStringList texts = textsOf(*wizard.view);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
            return text.contains(c.figure);
        })) << texts.join(" | ").toStdString();
    }
}

}  // namespace
}  // namespace kestrune::test

// The words and numbers the desktop is given for a build: the window's title by percentage, the
// percentage as the progress bar shows it, and the notice for each way a build can end.
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "app/desktop_report.h"
#include "engine/base/release.h"
#include "product/product_name.h"

namespace kestrune {
namespace {

TEST(DesktopReport, ThePercentageFollowsTheProgressBar)
{
    struct Case {
        std::int64_t step, steps;
        int percent;
    };
    for (const Case& c : std::vector<Case> {{0, 13, 0}, {1, 13, 0}, {2, 13, 7}, {7, 13, 46}, {13, 13, 92},
             {14, 13, 100}, {3, 0, 0}, {3, -2, 0}})
        EXPECT_EQ(buildPercent(c.step, c.steps), c.percent) << c.step << " of " << c.steps;
}

TEST(DesktopReport, TheTitleCarriesThePercentageOnlyWhileBuilding)
{
    EXPECT_EQ(DesktopReport::windowTitle(37), QString::fromUtf8("37 % \u2013 Kestrune Native Installer"));
    EXPECT_EQ(DesktopReport::windowTitle(0), QString::fromUtf8("0 % \u2013 Kestrune Native Installer"));
    EXPECT_EQ(DesktopReport::windowTitle(std::nullopt), "Kestrune Native Installer");
}

// The name inside the title is the one translation of the program's name, left or right to left.
TEST(DesktopReport, TheTitleInAShippedLanguageReadsTheTranslatedName)
{
    struct Case {
        const char* code;
        const char* name;
    };
    for (const Case& c : {Case {"fr", "Installateur Kestrune Native"},
             Case {"ja", "Kestrune Native インストーラー"}, Case {"ar", "مُثبِّت Kestrune Native"}}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("kestrune_%1").arg(QLatin1String(c.code)),
            QStringLiteral(KESTRUNE_BUNDLE_TRANSLATIONS)))
            << c.code;
        QCoreApplication::installTranslator(&translator);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(productName(), name) << c.code;
        EXPECT_EQ(DesktopReport::windowTitle(37), QString::fromUtf8("37 % \u2013 ") + name) << c.code;
        EXPECT_EQ(DesktopReport::windowTitle(std::nullopt), name) << c.code;
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(productName().toStdString(), release::productName);
}

TEST(DesktopReport, ASuccessOffersPlayAndAFailureNamesItsStep)
{
    const auto ready = DesktopReport::endNotice(Phase::done(), 13, 13, "Packaging");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->summary, "Kestrune Native is ready to play");
    EXPECT_EQ(ready->desktopEntry.toStdString(), release::appId);
    EXPECT_EQ(ready->icon, ready->desktopEntry);
    ASSERT_EQ(ready->actions.size(), 2u);
    EXPECT_EQ(ready->actions[0].key, DesktopReport::clickAction);
    EXPECT_EQ(ready->actions[1].key, DesktopReport::playAction);
    EXPECT_EQ(ready->actions[1].label, "Play");

    const auto failed = DesktopReport::endNotice(Phase::failed("no room"), 7, 13, "Analysing the code");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->summary, "Kestrune Native could not be built");
    EXPECT_EQ(failed->body, "Step 7 of 13: Analysing the code");
    ASSERT_EQ(failed->actions.size(), 2u);
    EXPECT_EQ(failed->actions[1].key, DesktopReport::showAction);

    // A stop (the user's cancel, a signal) and a build still running end in no notice.
    EXPECT_FALSE(DesktopReport::endNotice(Phase::idle(), 4, 13, "Copying"));
    EXPECT_FALSE(DesktopReport::endNotice(Phase::running(), 4, 13, "Copying"));
}

}  // namespace
}  // namespace kestrune

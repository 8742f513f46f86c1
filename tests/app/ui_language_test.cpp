// Which translation the user's languages choose, as a table, and a real compiled translation
// loaded from the bundle the way the program loads it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <array>

#include "app/ui_language.h"
#include "product/contract_figures.h"
#include "translations/shipped_languages.h"

namespace kestrune {
namespace {

// One row of the table: `name` is printed when the row fails, and `uiLanguages` stands in the
// user's order of preference. An empty `chosen` also matches a null QString, since Qt compares the
// two as equal.
struct LanguageCase {
    const char* name;
    QStringList uiLanguages;
    const char* chosen;  // empty: English
};

TEST(ChooseLanguage, TheFirstShippedOfTheUsersLanguagesOrEnglish)
{
    // A fixed list of its own, so the expected answers below stay the same when a language is
    // added to shippedLanguages.
    constexpr std::array<std::string_view, 5> shipped {"de", "fr", "pt_BR", "zh_CN", "zh_TW"};
    // Order decides: with {"sv-SE", "fr-CA"} Swedish is passed over and fr-CA falls back to "fr",
    // but with {"en-GB", "de-DE"} English ends the search, so the shipped German is not taken. In
    // the same way a leading "pt-PT" gives English even though "pt-BR" follows later in the list.
    const LanguageCase cases[] = {
        {"shipped as it is", {"fr-FR", "fr"}, "fr"},
        {"a variant falls back to its base", {"de-AT"}, "de"},
        {"underscores as in LANGUAGE", {"de_CH"}, "de"},
        {"the country is kept where it is shipped", {"pt-BR"}, "pt_BR"},
        {"European Portuguese is not Brazilian", {"pt-PT", "pt-Latn-PT"}, ""},
        {"nor is it after Qt's likely forms", {"pt-PT", "pt-Latn-PT", "pt", "pt-Latn-BR", "pt-BR"}, ""},
        {"Qt's likely forms of a shipped language", {"de", "de-Latn-DE", "de-DE"}, "de"},
        {"an unshipped first language gives way to the next", {"sv-SE", "fr-CA"}, "fr"},
        {"English first wins over a shipped second", {"en-GB", "de-DE"}, ""},
        {"nothing shipped", {"sv-SE", "nb-NO"}, ""},
        {"no languages at all", {}, ""},
        {"a script between language and country", {"zh-Hant-TW"}, "zh_TW"},
        {"the script alone, traditional", {"zh-Hant"}, "zh_TW"},
        {"the script alone, simplified", {"zh-Hans"}, "zh_CN"},
        {"Chinese with no country or script is no guess", {"zh"}, ""},
        {"letters in any case", {"DE-at"}, "de"},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(chooseLanguage(c.uiLanguages, shipped), QString::fromLatin1(c.chosen)) << c.name;
}

TEST(ChooseLanguage, EveryShippedLanguageIsChosenByItsOwnCode)
{
    for (std::string_view code : shippedLanguages) {
        // A string_view need not end in a null character, so its length is passed along.
        const QString name = QString::fromLatin1(code.data(), code.size());
        // Shipped codes use underscores and the user's list hyphens: "zh_TW" goes in as "zh-TW"
        // and must come back as "zh_TW". The replacement works on a copy, because replace()
        // changes the string it is called on.
        EXPECT_EQ(chooseLanguage({QString(name).replace(u'_', u'-')}, shippedLanguages), name);
    }
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// The fixture's compiled translations: one German and one Arabic sentence.
const QString fixtureFolder = QStringLiteral(KESTRUNE_TEST_TRANSLATIONS);

// Looks the sentence up in the installed translators. With no translation found, translate()
// returns the English source text, which the test of a missing file relies on.
QString welcomeNext()
{
    return QCoreApplication::translate("kestrune::WelcomePage", "Click Next to continue.");
}

TEST(UseLanguage, GermanWordsQtsOwnAndGermanFigures)
{
    // The checks below read application-wide state that this call sets, so a failed load ends the
    // test here.
    ASSERT_TRUE(useLanguage(*QCoreApplication::instance(), QStringLiteral("de"), fixtureFolder));
    EXPECT_EQ(welcomeNext(), QString::fromUtf8("Klicken Sie auf „Weiter“, um fortzufahren."));
    // Qt's own standard button, from Qt's translations folder.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // The builder's figures in German conventions (the fixture does not translate their words).
    EXPECT_EQ(buildToolsSizeText(), QStringLiteral("about 0,8 GB"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(UseLanguage, FiguresTakeTheLanguagesConventionsUnlessTheSystemsAreOfIt)
{
    // Only the language counts, not the country, encoding or modifier: "de_AT.UTF-8" already suits
    // "de", while "en_US.UTF-8" does not. An empty name, "C" and "POSIX" belong to no language, so
    // they need the chosen one's conventions.
    const struct {
        const char* numbersLocale;
        const char* code;
        bool needed;
    } cases[] = {
        {"C.UTF-8", "de", true},  // LANGUAGE=de on a C system: "0,8", not "0.8"
        {"", "de", true},
        {"POSIX", "fr", true},
        {"en_US.UTF-8", "de", true},
        {"de_AT.UTF-8", "de", false},  // the user's own German conventions stay
        {"fr_FR@euro", "fr", false},
        {"pt_BR.UTF-8", "pt_BR", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            figuresNeedLanguage(QString::fromLatin1(c.numbersLocale), QString::fromLatin1(c.code)), c.needed)
            << c.numbersLocale << " " << c.code;
}

TEST(ContractFigures, InEnglishAsTheySay)
{
    // No language is loaded in this test, so it expects the English source words and a decimal
    // point, where German has "0,8".
    EXPECT_EQ(neededSpaceText(), QStringLiteral("about 4 GB"));
    EXPECT_EQ(buildDurationText(), QStringLiteral("10 to 25 minutes"));
    EXPECT_EQ(buildToolsSizeText(), QStringLiteral("about 0.8 GB"));
    EXPECT_EQ(movieToolSizeText(), QStringLiteral("about 28 MB"));
}

TEST(UseLanguage, ArabicTurnsTheLayoutRightToLeft)
{
    ASSERT_TRUE(useLanguage(*QCoreApplication::instance(), QStringLiteral("ar"), fixtureFolder));
    EXPECT_EQ(welcomeNext(), QString::fromUtf8("انقر فوق التالي للمتابعة."));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

TEST(UseLanguage, ALanguageWithoutItsFileChangesNothing)
{
    // The fixture folder has no French file. The checks after this need a process still in
    // English, and show that a failed load leaves the program's words, Qt's own words and the
    // layout direction as they were.
    EXPECT_FALSE(useLanguage(*QCoreApplication::instance(), QStringLiteral("fr"), fixtureFolder));
    EXPECT_EQ(welcomeNext(), QStringLiteral("Click Next to continue."));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
}  // namespace kestrune

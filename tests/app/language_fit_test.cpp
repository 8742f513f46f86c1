// Every page in every shipped language, and in the pseudo-language that makes each text about
// 40 % longer: each text fits the fixed window whole (no block cut short, no label wider than
// its control, nothing outside the window), and the face that draws it has every glyph.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextLayout>
#include <QWidget>
#include <vector>

#include "app/ui_language.h"
#include "translations/shipped_languages.h"
#include "widgets/fonts.h"
#include "widgets/line_limited_text.h"
#include "widgets/pressable.h"
#include "widgets/text_block.h"
#include "wizard/page_list.h"
#include "wizard/wizard_fixture.h"

namespace kestrune::test {
namespace {

struct Language {
    std::string code;
    QString folder;
};

std::vector<Language> languages()
{
    std::vector<Language> all;
    for (std::string_view code : shippedLanguages)
        all.push_back({std::string(code), QStringLiteral(KESTRUNE_BUNDLE_TRANSLATIONS)});
    all.push_back({"en_XA", QStringLiteral(KESTRUNE_PSEUDO_FOLDER)});
    return all;
}

// The characters of `text` that `font`, with its fallbacks, draws as no glyph.
QString missingGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) { }
    layout.endLayout();
    QString missing;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) missing += u'?';
    return missing;
}

class LanguageFit : public ::testing::TestWithParam<Language> { };

TEST_P(LanguageFit, EveryPageFitsWithEveryGlyph)
{
    const Language& language = GetParam();
    const QString code = QString::fromStdString(language.code);
    if (!useLanguage(*QCoreApplication::instance(), code, language.folder)) {
        // lrelease writes a file that Qt will not load for a language whose messages are all
        // still untranslated: until its translator's file arrives, that language is English.
        ASSERT_TRUE(
            QFileInfo::exists(language.folder + QStringLiteral("/kestrune_") + code + QStringLiteral(".qm")));
        GTEST_SKIP() << "no text of " << language.code << " is translated yet";
    }
    for (std::string_view name : previewNames()) {
        SCOPED_TRACE(std::string(name));
        WizardOptions options;
        options.environment = {{"KSTI_PAGE", std::string(name)}};
        WizardFixture wizard(options);
        wizard.view->show();
        wizard.settle();
        QWidget& view = *wizard.view;
        const QRect window(QPoint(0, 0), view.size());
        for (QWidget* widget : view.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&view) || widget->width() == 0) continue;
            const QRect place(widget->mapTo(&view, QPoint(0, 0)), widget->size());
            const char* kind = widget->metaObject()->className();
            if (auto* block = qobject_cast<TextBlock*>(widget)) {
                if (block->text().isEmpty()) continue;
                EXPECT_TRUE(window.contains(place))
                    << kind << " outside the window: " << block->text().toStdString();
                // A line-limited text shortens on purpose; every other block shows all its lines.
                if (!qobject_cast<LineLimitedText*>(block)) {
                    EXPECT_LE(block->heightForWidth(block->width()), block->height())
                        << "cut short: " << block->text().toStdString();
                }
                EXPECT_EQ(missingGlyphs(block->text(), tahoma()), QString()) << block->text().toStdString();
            } else if (auto* control = qobject_cast<XPPressable*>(widget)) {
                EXPECT_TRUE(window.contains(place))
                    << kind << " outside the window: " << control->title().toStdString();
                EXPECT_LE(control->sizeHint().width(), control->width())
                    << kind << " narrower than its words: " << control->title().toStdString();
                EXPECT_EQ(missingGlyphs(control->title(), tahoma()), QString())
                    << control->title().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::ValuesIn(languages()),
    [](const ::testing::TestParamInfo<Language>& info) { return info.param.code; });

}  // namespace
}  // namespace kestrune::test

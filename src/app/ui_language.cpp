#include "app/ui_language.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "engine/base/bundle.h"
#include "translations/shipped_languages.h"

namespace kestrune {

namespace {

bool ships(std::span<const std::string_view> shipped, const QString& code)
{
    const QByteArray bytes = code.toLatin1();
    for (std::string_view language : shipped)
        if (std::string_view(bytes.constData(), bytes.size()) == language) return true;
    return false;
}

// "zh-Hant-TW" names its script too; the translations are named by language and country, and
// Chinese by the country whose script it is written in when only the script is named.
QString withoutScript(const QStringList& parts)
{
    if (parts.size() == 3 && parts[1].size() == 4) return parts[0] + u'_' + parts[2];
    if (parts.size() == 2 && parts[0] == u"zh" && parts[1] == u"Hant") return QStringLiteral("zh_TW");
    if (parts.size() == 2 && parts[0] == u"zh" && parts[1] == u"Hans") return QStringLiteral("zh_CN");
    return parts.join(u'_');
}

// A translation that the application owns until it ends.
bool install(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) return true;
    delete translator;
    return false;
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages, std::span<const std::string_view> shipped)
{
    // Qt follows each of the user's languages with its likely forms ("pt" with "pt-BR"): the
    // first entry of a language says which variant the user reads, so a language that found no
    // translation there is not looked at again.
    QStringList unmatched;
    for (const QString& language : uiLanguages) {
        QStringList parts = QString(language).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
        if (parts.isEmpty()) continue;
        parts[0] = parts[0].toLower();
        if (unmatched.contains(parts[0])) continue;
        if (parts[0] == u"en" || parts[0] == u"c" || parts[0] == u"posix") return {};
        for (qsizetype i = 1; i < parts.size(); ++i)
            parts[i] = parts[i].size() == 4 ? parts[i].left(1).toUpper() + parts[i].mid(1).toLower()
                                            : parts[i].toUpper();
        for (const QString& code : {parts.join(u'_'), withoutScript(parts), parts[0]})
            if (ships(shipped, code)) return code;
        unmatched.append(parts[0]);
    }
    return {};
}

QString translationsFolder()
{
    const auto resources = resourceFolder();
    return resources ? QString::fromStdString(*resources) + QStringLiteral("/translations") : QString();
}

bool figuresNeedLanguage(const QString& numbersLocale, const QString& code)
{
    const QString name = numbersLocale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.isEmpty() || QLocale(name).language() != QLocale(code).language();
}

QString useUserLanguage(QCoreApplication& app, const QString& folder)
{
    const QString code = chooseLanguage(QLocale::system().uiLanguages(), shippedLanguages);
    return !code.isEmpty() && useLanguage(app, code, folder) ? code : QString();
}

bool useLanguage(QCoreApplication& app, const QString& code, const QString& folder)
{
    if (!install(app, QStringLiteral("kestrune_") + code, folder)) return false;
    // The file dialog and the standard buttons in the same language (Qt ships no qtbase_ for
    // some languages; those stay English).
    install(app, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QLocale locale(code);
    // Figures follow the language shown, unless the system's conventions are already of it.
    QByteArray numbersLocale;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (numbersLocale = qgetenv(variable); !numbersLocale.isEmpty()) break;
    if (figuresNeedLanguage(QString::fromLocal8Bit(numbersLocale), code)) QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(locale.textDirection());
    return true;
}

}  // namespace kestrune

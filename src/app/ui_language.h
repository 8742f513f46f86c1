// The language the installer speaks: the first of the user's languages that it ships a
// translation for, English otherwise, with Qt's own translations for its dialogs beside it.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

class QCoreApplication;

namespace kestrune {

// The first of `uiLanguages` (as QLocale::uiLanguages() gives them, "de-AT" or "de_AT") that
// `shipped` holds, itself or its base language ("de-AT" -> "de"); empty for English, which is
// also chosen when English comes first or nothing matches. "pt-PT" does not become "pt_BR".
QString chooseLanguage(const QStringList& uiLanguages, std::span<const std::string_view> shipped);

// Whether figures shown in the language `code` need that language's conventions: they do unless
// `numbersLocale` (the value that governs the system's figures: LC_ALL, else LC_NUMERIC, else
// LANG, such as "de_AT.UTF-8") is of the same language. Qt's system locale takes its name from
// LANGUAGE, so with LANGUAGE=de and LANG=C.UTF-8 it says German yet gives "0.8".
bool figuresNeedLanguage(const QString& numbersLocale, const QString& code);

// Chooses from the system's languages and uses the choice, with the translations in `folder`;
// returns its code, empty for English (chosen, or its translation not found).
QString useUserLanguage(QCoreApplication& app, const QString& folder);

// Installs the translations of `code` (ours from `folder`, Qt's own from Qt's translations
// folder) and sets the figures' conventions and the layout direction to match; false, and
// nothing changed, when `folder` holds no translation of `code`.
bool useLanguage(QCoreApplication& app, const QString& code, const QString& folder);

// Where the bundle keeps its compiled translations.
QString translationsFolder();

}  // namespace kestrune

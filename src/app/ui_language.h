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

// Installs the chosen language's translations (ours from `folder`, Qt's own from Qt's
// translations folder), sets the figures' conventions and the layout direction to match, and
// returns its code; empty for English.
QString useUserLanguage(QCoreApplication& app, const QString& folder);

// Where the bundle keeps its compiled translations.
QString translationsFolder();

}  // namespace kestrune

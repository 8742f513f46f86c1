#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace kestrune {

void SystemClipboard::setText(const std::string& text)
{
    // setText replaces the whole mime data, not just its text part.
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

}  // namespace kestrune

/*
 * Sends files and web addresses to the injected opener, and asks the file manager over D-Bus to
 * show a file. openFile() first tries to start the path as an application folder. reveal() falls
 * back to openContainingFolder(), at once without a bus, or later from the event loop when the
 * call fails.
 */
#include "platform/desktop_opener.h"

#include "engine/process/user_launch.h"
#include "platform/file_uri.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QStringList>

#include <filesystem>

namespace kestrune {

bool openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

FreedesktopOpener::FreedesktopOpener(QDBusConnection sessionBus, UrlOpener opener)
    : bus_(std::move(sessionBus)),
      opener_(std::move(opener))
{
}

void FreedesktopOpener::openFile(const std::string& path)
{
    if (const auto appRun = appRunIn(path); appRun && launchForUser(*appRun, path)) return;
    opener_(fileUrl(path));
}

void FreedesktopOpener::openUrl(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    // An address that strict parsing rejects is dropped without a word to the caller.
    if (parsed.isValid()) opener_(parsed);
}

void FreedesktopOpener::reveal(const std::string& path)
{
    if (!bus_.isConnected()) {
        openContainingFolder(path);
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    call << QStringList {QString::fromLatin1(fileUri(path))} << QString();

    // Parented to replies_, a member, so the callback cannot run on a destroyed opener. A timeout
    // arrives as an error too.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, revealTimeoutMs), &replies_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &replies_,
        [this, path](QDBusPendingCallWatcher* finished) {
            if (finished->isError()) openContainingFolder(path);
            finished->deleteLater();
        });
}

void FreedesktopOpener::openContainingFolder(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.log" has no parent path, so the working directory is opened.
    opener_(fileUrl(folder.empty() ? "." : folder));
}

}  // namespace kestrune

// Opening files and web addresses with the desktop's default applications, starting applications,
// and showing a file selected in the file manager (org.freedesktop.FileManager1 on the session bus).
#pragma once

#include "engine/base/system_services.h"
#include "platform/session_bus.h"

#include <QDBusConnection>
#include <QObject>
#include <QUrl>

#include <functional>

namespace kestrune {

// Hands a URL to whatever the desktop opens it with; true when something took it.
using UrlOpener = std::function<bool(const QUrl&)>;

// QDesktopServices::openUrl.
bool openWithDesktop(const QUrl& url);

class FreedesktopOpener final : public DesktopOpener {
public:
    // `sessionBus` and `opener` are swapped for private ones in tests.
    explicit FreedesktopOpener(
        QDBusConnection sessionBus = sessionBusIfAny(), UrlOpener opener = openWithDesktop);

    // An application folder (one that holds an executable AppRun) is started, detached from us, so
    // that it keeps running after the installer quits; anything else goes to the desktop's handler,
    // as does an application that cannot be started.
    void openFile(const std::string& path) override;
    void openUrl(const std::string& url) override;

    // Asks the file manager without waiting for it; if none answers (or it fails),
    // opens the folder that holds the file instead.
    void reveal(const std::string& path) override;

    // How long a file manager may take to start and answer before the folder is opened instead.
    static constexpr int revealTimeoutMs = 10000;

private:
    void openContainingFolder(const std::string& path);

    QDBusConnection bus_;
    UrlOpener opener_;
    QObject replies_;  // parent of the pending file-manager calls; they die with us
};

}  // namespace kestrune

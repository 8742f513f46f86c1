/*
 * Connects the wizard to the desktop and the machine. DesktopServices owns five services; two of
 * them are thin wrappers that create the real object at their first call and forward to it from
 * then on. machineHooks and desktopPageServices only bundle callbacks, so the checks, choosers and
 * installers behind them run when the wizard calls them, not while the bundle is made.
 */
#include "app/services.h"

#include <QApplication>
#include <QDBusConnection>
#include <algorithm>
#include <cmath>

#include "engine/installer/readiness.h"
#include "platform/application_icon.h"
#include "platform/desktop_keep_awake.h"
#include "platform/desktop_opener.h"
#include "platform/desktop_trash.h"
#include "platform/freedesktop_menu.h"
#include "platform/session_bus.h"
#include "platform/source_chooser.h"
#include "platform/system_clipboard.h"
#include "platform/window_activation.h"
#include "product/desktop_words.h"

namespace kestrune {

namespace {

// Each service is made on first use: the buses are not dialled before a build or a click
// needs them, which keeps them off the way to the window's first frame.
class LazyKeepAwake final : public KeepAwake {
public:
    std::unique_ptr<KeepAwakeActivity> begin(const std::string& reason) override
    {
        // The real service is kept after the first call, so later activities share it and the bus
        // connections it was made with.
        if (!real_)
            real_ = std::make_unique<DesktopKeepAwake>(sessionBusIfAny(), QDBusConnection::systemBus());
        return real_->begin(reason);
    }

private:
    std::unique_ptr<KeepAwake> real_;
};

class LazyDesktopOpener final : public DesktopOpener {
public:
    void openFile(const std::string& path) override { real().openFile(path); }
    void openUrl(const std::string& url) override { real().openUrl(url); }
    void reveal(const std::string& path) override { real().reveal(path); }

private:
    // Whichever of the three operations comes first creates the opener here. There is no lock, so
    // first calls must not come from two threads at once.
    DesktopOpener& real()
    {
        if (!real_) real_ = std::make_unique<FreedesktopOpener>();
        return *real_;
    }
    std::unique_ptr<DesktopOpener> real_;
};

}  // namespace

DesktopServices::DesktopServices()
    : keepAwake_(std::make_unique<LazyKeepAwake>()),
      desktopOpener_(std::make_unique<LazyDesktopOpener>()),
      clipboard_(std::make_unique<SystemClipboard>()),
      applicationsMenu_(std::make_unique<FreedesktopMenu>(gameEntryWords)),
      trash_(std::make_unique<FreedesktopTrash>())
{
}

DesktopServices::~DesktopServices() = default;

WizardHooks machineHooks(std::function<void()> terminate, Trash* trash)
{
    // Values are matched by position, so this order must follow the members of WizardHooks.
    return {
        [] { return compilerToolsInstalled(); }, [] { return freeDiskGB(); }, std::move(terminate), trash};
}

PageServices desktopPageServices(DesktopOpener& desktopOpener)
{
    PageServices services;
    services.chooseSource = [](QWidget* parent) {
        return chooseFileOrFolder(parent,
            QObject::tr("Choose your GOG installer for Kestrune (setup_kestrune_\u2026.exe) "
                        "or an unpacked game folder"),
            downloadsFolder(), activateForUser);
    };
    services.applicationFolderIcon = [](const std::string& folder, int size) {
        // Fetched with pixels enough for a 2x picture, or the screen's own scale when finer.
        const qreal scale = std::max<qreal>(2, qApp ? qApp->devicePixelRatio() : 1);
        // Size 32 asks for 64 pixels at a screen ratio of 1 or 2, and for 80 at 2.5. Rounding up
        // keeps a fractional result, such as 33 at 2.25 (74.25, so 75), from falling short.
        return applicationFolderIcon(folder, static_cast<int>(std::ceil(size * scale)));
    };
    services.installTools = [] { installCompilerTools(); };
    services.openUrl = [&desktopOpener](const std::string& url) { desktopOpener.openUrl(url); };
    return services;
}

}  // namespace kestrune

#include "app/run_wizard.h"

#include <QApplication>
#include <future>

#include "app/desktop_entry_words.h"
#include "app/desktop_report.h"
#include "app/first_paint.h"
#include "app/installer_window.h"
#include "app/light_look.h"
#include "app/program_end.h"
#include "app/services.h"
#include "app/ui_language.h"
#include "engine/base/environment.h"
#include "engine/base/release.h"
#include "engine/installer/locations.h"
#include "platform/exit_guard.h"
#include "platform/qt_main_queue.h"
#include "platform/quit_signals.h"
#include "platform/session_bus.h"
#include "product/artwork_logo.h"
#include "widgets/fonts.h"
#include "wizard/wizard_model.h"

namespace kestrune {

int runWizard(const char* programPath, bool remove)
{
    // Qt is given no arguments of ours: the command line holds nothing for it.
    int argc = 1;
    char* argv[] = {const_cast<char*>(programPath), nullptr};
    Installer::Options options;
    options.environment = processEnvironment();  // the script's, as it was before the fence below
    fenceOffAutolaunchedBus();
    QApplication app(argc, argv);
    // The logo's decoding is the longest single step before the first frame: it runs beside
    // the fonts and the style instead of after them.
    auto logo = std::async(std::launch::async, [] { logoImage(); });
    QApplication::setApplicationName(
        QString::fromUtf8(release::productName.data(), release::productName.size()));
    QApplication::setApplicationVersion(QString::fromUtf8(release::version.data(), release::version.size()));
    // The desktop matches the window to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(release::appId.data(), release::appId.size()));
    const QString language = useUserLanguage(app, translationsFolder());
    if (!language.isEmpty())
        options.menuComment = TranslatedText {
            language.toStdString(), gameMenuComment().toStdString(), gameMenuRemoveAction().toStdString()};
    useLightLook(app);
    loadKitFonts();

    QtMainQueue queue;
    DesktopServices services;
    const PageServices pageServices = desktopPageServices(*services.view().desktopOpener);
    // Finish, Cancel and the close button end the program through the window, once it is there.
    ProgramEnd programEnd;
    InstallerWindow* shown = nullptr;
    WizardModel model(queue, services.view(),
        machineHooks(
            [&shown, &programEnd] {
                if (shown)
                    shown->terminate();
                else
                    programEnd.now();
            },
            services.trash()),
        locationsFor(homeFolder()), options, remove);
    programEnd.follow(model.installer());
    logo.wait();
    InstallerWindow window(model.state(), pageServices, programEnd);
    shown = &window;
    // The build's progress and end, told to the desktop for a user who is elsewhere.
    DesktopReport desktopReport(model.state(), window, [] { return sessionBusIfAny(); });

    // Every other way out runs the close action too: a signal, the session's end, a quit
    // that came from elsewhere. A second signal does not wait for the grace: the build is
    // killed at once, and then we go.
    QuitSignals quitSignals([&window] { window.runCloseAction(); },
        [&window, &programEnd] {
            programEnd.killNow();
            window.terminate();
        });
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &window, [&window] { window.runCloseAction(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.runCloseAction(); });
    // And an exit() from deep inside Qt (the X server went away) stops the build on the way.
    ExitGuard lastWord([&programEnd] { programEnd.stopWhatIsLeft(); });

    if (qEnvironmentVariable("KSTI_QUIT_AFTER_FIRST_PAINT") == QLatin1String("1"))
        quitAfterFirstPaint(window, programEnd);

    window.show();
    const int status = app.exec();
    // A quit that did not come through the close action: the build must not outlive us either.
    programEnd.stopWhatIsLeft();
    return status;
}

}  // namespace kestrune

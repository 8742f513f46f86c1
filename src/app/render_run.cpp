#include "app/render_run.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <optional>

#include "app/app_icon.h"
#include "app/render_png.h"
#include "app/services.h"
#include "app/ui_language.h"
#include "engine/installer/locations.h"
#include "platform/qt_main_queue.h"
#include "widgets/fonts.h"
#include "widgets/xp_static.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_model.h"

namespace kestrune {

namespace {

// A render that works says nothing: Qt's chatter about the missing desktop session
// (XDG_RUNTIME_DIR and the like) is dropped; only its critical and fatal messages remain.
void quietOutput(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The wizard's first screen as the program would show it, on the real machine but with no
// desktop services: nothing is built, opened, removed or kept awake.
class RenderedWizard {
public:
    explicit RenderedWizard(MainQueue& queue)
        : model_(queue, {}, machineHooks([] {}, &trash_), locationsFor(homeFolder())),
          pageServices_(desktopPageServices(desktopOpener_)),
          view_(model_.state(), pageServices_)
    {
        setXpStatic(&view_, true);
    }
    QWidget& view() { return view_; }

private:
    NoDesktopOpener desktopOpener_;
    NoTrash trash_;
    WizardModel model_;
    PageServices pageServices_;
    WizardFrame view_;
};

}  // namespace

int runRender(const RenderRequest& request, const char* programPath)
{
    // Pictures need no display: whatever DISPLAY or QT_QPA_PLATFORM say, draw offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOutput);

    int argc = 1;
    char* argv[] = {const_cast<char*>(programPath), nullptr};
    QApplication app(argc, argv);
    useUserLanguage(app, translationsFolder());
    loadKitFonts();

    QtMainQueue queue;
    std::optional<RenderedWizard> wizard;
    if (request.kind == RenderRequest::Kind::page) wizard.emplace(queue);
    // Let the view settle as it would before its first frame.
    QCoreApplication::sendPostedEvents();
    const QString path = QFile::decodeName(request.path.c_str());
    // The page at two pixels per point; the icon drawn at the size asked for, so that small
    // sizes get the art's own drawing rather than a picture scaled down.
    const auto failure =
        wizard ? renderPNG(wizard->view(), path, 2) : savePNG(appIconImage(request.iconSize), path);
    if (failure) {
        std::fprintf(
            stderr, "kestrune-installer: cannot write %s: %s\n", request.path.c_str(), qPrintable(*failure));
        return 1;
    }
    return 0;
}

}  // namespace kestrune

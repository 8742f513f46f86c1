// A wizard on the Qt event loop for tests: a real Installer and WizardState behind a root view,
// with the machine checks swapped for values the test sets and termination recorded.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLayout>
#include <QTest>

#include <functional>
#include <memory>

#include "fake_machine.h"
#include "home_locations.h"
#include "platform/qt_main_queue.h"
#include "widgets/render.h"
#include "widgets/xp_static.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_model.h"

namespace kestrune::test {

struct WizardOptions {
    Environment environment;               // KSTI_PAGE and whatever the script should see
    std::optional<std::string> resources;  // the bundle's Resources; none: a build cannot start
    SystemServices services;
    PageServices pageServices;
    Trash* trash = nullptr;  // where the removal page puts what it removes
};

class WizardFixture {
public:
    explicit WizardFixture(WizardOptions options = {})
        : pageServices(std::move(options.pageServices))
    {
        machine.trash = options.trash;
        Installer::Options installer;
        installer.environment = options.environment;
        installer.resources =
            options.resources ? options.resources : std::optional<std::string>("/nonexistent");
        model = std::make_unique<WizardModel>(
            queue_, options.services, machine.hooks(), test::homeLocations(), std::move(installer));
        view = std::make_unique<WizardFrame>(model->state(), pageServices);
    }

    WizardState& state() { return view->state(); }
    Installer& installer() { return view->installer(); }

    // Runs the event loop (and so the main queue) until `done` holds or the time is up.
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(5);
        }
        return true;
    }

    // Lets queued work (the phase reaction, the view's refresh) run.
    void settle() { QTest::qWait(30); }

    FakeMachine machine;
    QtMainQueue queue_;
    PageServices pageServices;
    std::unique_ptr<WizardModel> model;
    std::unique_ptr<WizardFrame> view;  // goes before the model it shows
};

// The root view as a picture at `scale`, as the PNG renderer makes it.
inline QImage renderView(WizardFrame& view, qreal scale)
{
    setXpStatic(&view, true);
    return renderWidget(view, scale);
}

}  // namespace kestrune::test

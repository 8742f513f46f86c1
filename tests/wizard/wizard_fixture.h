// A wizard on the Qt event loop for tests: a real Installer and WizardState behind a root view,
// with the machine checks swapped for values the test sets and termination recorded.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLayout>
#include <QTest>

#include <atomic>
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

// The Qt main queue, counting what was posted and has not yet run, so that a test can let the
// queued work (and the work it queues in turn) run before it looks, however slow the machine.
class CountingMainQueue final : public MainQueue {
public:
    void post(Task task) override
    {
        ++waiting_;
        queue_.post([this, task = std::move(task)] {
            task();
            --waiting_;
        });
    }
    bool idle() const { return waiting_ == 0; }

private:
    QtMainQueue queue_;
    std::atomic<int> waiting_ = 0;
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

    // Lets queued work (the phase reaction, the view's refresh) run, then Qt's own (layouts,
    // repaints) have a moment.
    void settle()
    {
        waitFor([&] { return queue_.idle(); });
        QTest::qWait(30);
    }

    FakeMachine machine;
    CountingMainQueue queue_;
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

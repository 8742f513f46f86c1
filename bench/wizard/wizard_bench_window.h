// What the wizard's benchmarks share: a builder script in a resource folder of its own, the whole
// window walked to a real build, the event loop run for a while, and a probe of its longest gap.
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/installer/locations.h"
#include "platform/qt_main_queue.h"
#include "wizard/installing_page.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_model.h"

namespace kestrune {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs the event loop for a while, or until done holds (looked at every 20 ms).
inline void runLoop(std::chrono::milliseconds most, const std::function<bool()>& done = {})
{
    QEventLoop loop;
    QTimer::singleShot(most, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QTimer check;
    if (done) {
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done()) loop.quit();
        });
        check.start(20);
    }
    loop.exec();
}

// A resource folder whose build script is the given shell text.
class Builder {
public:
    explicit Builder(const std::string& script)
    {
        std::string pattern = (fs::temp_directory_path() / "kestrune-wizard-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        fs::create_directories(folder_ / "builder/src");
        std::ofstream(folder_ / "builder/src/build.sh") << script;
    }
    ~Builder() { fs::remove_all(folder_); }
    std::string folder() const { return folder_.string(); }

private:
    fs::path folder_;
};

// The whole window on the real Qt queue, walked to the install page so that a real build runs.
class Window {
public:
    explicit Window(const Builder& builder)
    {
        Installer::Options options;
        options.environment = Environment {{"PATH", "/usr/bin:/bin"}, {"HOME", getenv("HOME")}};
        options.resources = builder.folder();
        model_ = std::make_unique<WizardModel>(queue_, SystemServices {},
            WizardHooks {[] { return true; }, [] { return 100.0; }, [] {}}, locationsFor(homeFolder()),
            options);
        view_ = std::make_unique<WizardFrame>(model_->state(), pageServices_);
    }

    ~Window()
    {
        if (view_->installer().phase().isRunning()) {
            view_->installer().cancel();
            runLoop(std::chrono::seconds(10), [this] { return !view_->installer().phase().isRunning(); });
        }
    }

    // Shows the window on the components page, ready to install.
    void walkToComponents(bool details)
    {
        WizardState& state = view_->state();
        state.setShowDetails(details);
        state.next();
        state.setAccepted(true);
        state.next();
        state.sourceChosen(std::string("/tmp"));
        state.next();
        view_->show();
        runLoop(std::chrono::milliseconds(300));
    }

    // "Install": the build starts and the installing page comes up.
    void install()
    {
        view_->state().next();
        runLoop(std::chrono::seconds(2), [this] { return installingPage() != nullptr; });
    }

    void startBuild(bool details)
    {
        walkToComponents(details);
        install();
    }

    WizardFrame& view() { return *view_; }
    Installer& installer() { return view_->installer(); }
    InstallingPage* installingPage() const { return qobject_cast<InstallingPage*>(view_->shownPage()); }

private:
    QtMainQueue queue_;
    PageServices pageServices_;
    std::unique_ptr<WizardModel> model_;
    std::unique_ptr<WizardFrame> view_;
};

// How late a 10 ms timer comes at worst: the loop's own responsiveness.
class LoopProbe : public QObject {
public:
    LoopProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const auto now = Clock::now();
            worstGap = std::max(worstGap, now - last_);
            last_ = now;
        });
        last_ = Clock::now();
        timer_.start(10);
    }
    void stop() { timer_.stop(); }
    Clock::duration worstGap {};

private:
    QTimer timer_;
    Clock::time_point last_;
};

inline double ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace kestrune

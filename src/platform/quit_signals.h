// Turns SIGTERM, SIGINT and SIGHUP into a call on the main thread, so that the installer can
// stop its build before it goes instead of dying with the build left running.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kestrune {

// Only one may exist at a time. While it lives, the three signals run `onSignal` on the thread
// that made it, the first time; the second time `onSecond` (someone in a hurry: stop at once);
// after that a signal ends the process as usual, and the build keeper stops what the build left.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    QuitSignals(std::function<void()> onSignal, std::function<void()> onSecond, QObject* parent = nullptr);
    ~QuitSignals() override;

private:
    void received();

    std::function<void()> onSignal_;
    std::function<void()> onSecond_;
    int received_ = 0;
    int fds_[2] = {-1, -1};  // the handler writes to [1], the loop reads [0]
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kestrune

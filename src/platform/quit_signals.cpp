#include "platform/quit_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrune {

namespace {

constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end for the handler: a signal handler can reach nothing but a global.
volatile sig_atomic_t handlerFd = -1;

void onQuitSignal(int number)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    if (handlerFd >= 0) [[maybe_unused]]
        const auto ignored = ::write(handlerFd, &byte, 1);
    errno = savedErrno;
}

// A signal ignored at start (SIGINT and SIGHUP of a background job, say) stays ignored.
void setDisposition(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : quitSignals) {
        struct sigaction current = {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        sigaction(number, &action, nullptr);
    }
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal, std::function<void()> onSecond, QObject* parent)
    : QObject(parent),
      onSignal_(std::move(onSignal)),
      onSecond_(std::move(onSecond))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) return;
    handlerFd = fds_[1];
    notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::received);
    setDisposition(onQuitSignal);
}

QuitSignals::~QuitSignals()
{
    setDisposition(SIG_DFL);
    handlerFd = -1;
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

void QuitSignals::received()
{
    char bytes[16];
    ssize_t n;
    int count = 0;
    while ((n = ::read(fds_[0], bytes, sizeof bytes)) > 0) count += static_cast<int>(n);
    for (; count > 0 && received_ < 2; --count) {
        ++received_;
        if (received_ == 2) {
            // Twice is enough: should stopping hang, a third signal ends the process outright.
            setDisposition(SIG_DFL);
            notifier_->setEnabled(false);
        }
        const auto& action = received_ == 1 ? onSignal_ : onSecond_;
        if (action) action();
    }
}

}  // namespace kestrune

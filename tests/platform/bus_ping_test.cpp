// The ping before Qt starts, against a real dbus-daemon and against sockets that never answer:
// a listener that never accepts, one that accepts and never speaks, and one that hangs up.
#include "platform/bus_ping.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "private_bus.h"
#include "temp_folder.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;

// A unix socket listening at `path` (a leading NUL: in the abstract namespace).
int listenAt(const std::string& path)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(listener, 16) != 0) {
        close(listener);
        return -1;
    }
    return listener;
}

enum class Listener { neverAccepts, acceptsAndKeepsSilent, acceptsAndHangsUp };

// Serves `listener` in its way until destroyed.
class SilentPeer {
public:
    SilentPeer(const std::string& path, Listener kind)
        : socket_(listenAt(path)),
          server_([this, kind] {
              if (kind == Listener::neverAccepts) return;
              const int peer = accept(socket_, nullptr, nullptr);
              accepted_ = peer >= 0;
              if (kind == Listener::acceptsAndHangsUp) {
                  close(peer);
                  return;
              }
              while (!done_) std::this_thread::sleep_for(10ms);
              close(peer);
          })
    {
    }
    ~SilentPeer()
    {
        done_ = true;
        shutdown(socket_, SHUT_RDWR);  // ends a pending accept
        server_.join();
        close(socket_);
    }
    bool listening() const { return socket_ >= 0; }
    // Waits a while for the ping's connection to have been accepted.
    bool acceptedOne() const
    {
        for (int i = 0; i < 1000 && !accepted_; ++i) std::this_thread::sleep_for(10ms);
        return accepted_;
    }

private:
    int socket_;
    std::atomic<bool> done_ = false;
    std::atomic<bool> accepted_ = false;
    std::thread server_;
};

TEST(BusPing, ARealBusAnswersAndNoOtherSocketDoes)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.started()) << bus.failure().toStdString();
    EXPECT_TRUE(busAnswers(bus.address().toStdString(), 1000ms));

    test::TempFolder temp;
    const std::string missing = "unix:path=" + (temp.path() / "none").string();
    EXPECT_FALSE(busAnswers(missing, 1000ms));
    // Not ours to judge: left to Qt as before.
    EXPECT_TRUE(busAnswers("tcp:host=127.0.0.1,port=1", 1000ms));
    // The first that answers is enough, as D-Bus tries them in turn.
    EXPECT_TRUE(busAnswers(missing + ";" + bus.address().toStdString(), 1000ms));
    // A path written with the address format's escapes.
    std::string escaped = bus.address().toStdString();
    ASSERT_EQ(escaped.find("unix:path=/"), 0u) << escaped;
    escaped.replace(std::string("unix:path=").size(), 1, "%2f");
    EXPECT_TRUE(busAnswers(escaped, 1000ms)) << escaped;

    for (const Listener kind :
        {Listener::neverAccepts, Listener::acceptsAndKeepsSilent, Listener::acceptsAndHangsUp}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::string path =
            (temp.path() / ("silent-" + std::to_string(static_cast<int>(kind)))).string();
        SilentPeer peer(path, kind);
        ASSERT_TRUE(peer.listening());
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_FALSE(busAnswers("unix:path=" + path, 300ms));
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s) << "the patience is the bound";
        if (kind != Listener::neverAccepts) {
            EXPECT_TRUE(peer.acceptedOne()) << "the ping never reached it";
        }
    }
    const std::string abstractName = "kestrune-ping-test-" + std::to_string(getpid());
    SilentPeer abstract(std::string(1, '\0') + abstractName, Listener::acceptsAndKeepsSilent);
    ASSERT_TRUE(abstract.listening());
    EXPECT_FALSE(busAnswers("unix:abstract=" + abstractName, 300ms));
    EXPECT_TRUE(abstract.acceptedOne()) << "the ping never reached the abstract socket";
}

}  // namespace
}  // namespace kestrune

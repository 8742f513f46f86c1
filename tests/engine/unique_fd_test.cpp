// The descriptor owner: what it holds is closed exactly once, whichever way it leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/base/unique_fd.h"

namespace kestrune {
namespace {

bool isOpen(int fd)
{
    // fcntl fails with EBADF when the number names no open descriptor. Any other failure still
    // counts as open.
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

int openNull()
{
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

TEST(UniqueFd, ClosesAtTheEndOfItsScopeAndOnReset)
{
    int first = -1;
    {
        UniqueFd fd(openNull());
        first = fd.get();
        ASSERT_TRUE(isOpen(first));
        // Opened while the first is still open, so the kernel cannot hand out the same number and
        // confuse the two checks below.
        const int second = openNull();
        fd.reset(second);
        EXPECT_FALSE(isOpen(first));
        EXPECT_TRUE(isOpen(second));
        // Carries the second number out of the block, where fd no longer exists to be asked.
        first = second;
    }
    EXPECT_FALSE(isOpen(first));
}

TEST(UniqueFd, AMoveHandsOnTheOnlyOwnerAndReleaseEndsOwnership)
{
    UniqueFd from(openNull());
    const int number = from.get();
    UniqueFd to(std::move(from));
    EXPECT_FALSE(from.valid());
    EXPECT_EQ(to.get(), number);
    UniqueFd other(openNull());
    const int otherNumber = other.get();
    other = std::move(to);  // the one it held goes
    EXPECT_FALSE(isOpen(otherNumber));
    EXPECT_EQ(other.get(), number);

    const int released = other.release();
    EXPECT_FALSE(other.valid());
    // The reset of an emptied owner must not touch the released number, which the test now has to
    // close itself.
    other.reset();
    EXPECT_TRUE(isOpen(released));
    close(released);
}

}  // namespace
}  // namespace kestrune

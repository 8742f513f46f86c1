/*
 * Checks that fileUri percent-encodes a path byte by byte, completes a relative path from the
 * working directory and agrees with the QUrl that fileUrl builds for the same path.
 */
#include "platform/file_uri.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestrune {
namespace {

struct UriCase {
    const char* name;
    std::string path;
    const char* uri;
};

void PrintTo(const UriCase& c, std::ostream* out)
{
    *out << ::testing::PrintToString(c.path);
}

class FileUri : public ::testing::TestWithParam<UriCase> { };

TEST_P(FileUri, EncodesEveryByteThatIsNotSafeInAPath)
{
    EXPECT_EQ(fileUri(GetParam().path), QByteArray(GetParam().uri));
}

// Encoding works on bytes: "ä" is C3 A4 in UTF-8 and becomes %C3%A4, while slashes stay as they
// are. In the NotUtf8 literal the '.' ends the escape \xfe; a hex digit there would be read as
// part of it.
INSTANTIATE_TEST_SUITE_P(Paths, FileUri,
    ::testing::Values(UriCase {"Plain", "/home/you/build.log", "file:///home/you/build.log"},
        UriCase {"Spaces", "/home/you/Application Support/Kestrune Native/build.log",
            "file:///home/you/Application%20Support/Kestrune%20Native/build.log"},
        // Characters that would end the path or start a query, fragment or escape.
        UriCase {"UriDelimiters", "/tmp/a#b?c%d;e", "file:///tmp/a%23b%3Fc%25d%3Be"},
        UriCase {
            "NotAscii", "/tmp/Kästrüne/日本.log", "file:///tmp/K%C3%A4str%C3%BCne/%E6%97%A5%E6%9C%AC.log"},
        // A name that is not UTF-8 keeps its bytes.
        UriCase {"NotUtf8", "/tmp/bad\xff\xfe.log", "file:///tmp/bad%FF%FE.log"},
        UriCase {"Newline", "/tmp/new\nline", "file:///tmp/new%0Aline"}, UriCase {"Root", "/", "file:///"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileUriRelative, ARelativePathIsTakenFromTheWorkingDirectory)
{
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(fileUri("build.log"), fileUri(cwd + "/build.log"));
}

TEST(FileUrl, NamesTheSameLocalFile)
{
    // These paths are all valid UTF-8, because toLocalFile returns a QString, which could not give
    // back the raw bytes of the NotUtf8 case above.
    for (const std::string path : {"/home/you/Application Support/x.log", "/tmp/a#b?c%d", "/tmp/Kästrüne"}) {
        const QUrl url = fileUrl(path);
        EXPECT_TRUE(url.isValid()) << path;
        EXPECT_EQ(url.toLocalFile().toStdString(), path);
        EXPECT_EQ(url.toEncoded(), fileUri(path)) << path;
    }
}

}  // namespace
}  // namespace kestrune

/*
 * Checks which variables composeScriptEnvironment hands to the build script, and that
 * processEnvironment reads a variable of the running process. The parameterised test makes the
 * same folder, file and links for each case, picks one path as the source, and compares the
 * composed result with what the case expects. The inherited set already holds source variables and
 * a PATH of its own, so each case also shows that these do not leak through.
 */
#include "engine/installer/installer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/release.h"
#include "temp_folder.h"

using namespace kestrune;
namespace fs = std::filesystem;

namespace {

// none means that no path is given at all, whereas nothingThere gives a path at which nothing
// exists.
enum class Source { none, folder, linkToFolder, file, linkToFile, nothingThere };

struct EnvironmentCase {
    const char* name;
    Source source;
    bool movies;
    const char* game;       // expected KSTN_GAME, or null for absent
    const char* installer;  // expected KSTN_INSTALLER, or null for absent
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EnvironmentCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EnvironmentCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptEnvironment : public ::testing::TestWithParam<EnvironmentCase> { };

TEST_P(ScriptEnvironment, ComposesTheScriptsVariables)
{
    const EnvironmentCase& c = GetParam();
    test::TempFolder temp;
    fs::create_directory(temp.path() / "game dir");
    std::ofstream(temp.path() / "setup_kestrune_1.0.exe") << "MZ";
    fs::create_directory_symlink(temp.path() / "game dir", temp.path() / "link to dir");
    fs::create_symlink(temp.path() / "setup_kestrune_1.0.exe", temp.path() / "link to file");

    std::optional<std::string> source;
    switch (c.source) {
    case Source::none:
        break;
    case Source::folder:
        source = (temp.path() / "game dir").string();
        break;
    case Source::linkToFolder:
        source = (temp.path() / "link to dir").string();
        break;
    case Source::file:
        source = (temp.path() / "setup_kestrune_1.0.exe").string();
        break;
    case Source::linkToFile:
        source = (temp.path() / "link to file").string();
        break;
    case Source::nothingThere:
        source = (temp.path() / "gone.exe").string();
        break;
    }

    const Environment inherited {
        {"PATH", "/home/you/bin:/usr/bin"},
        {"KSTN_GAME", "/inherited/game"},
        {"KSTN_INSTALLER", "/inherited/setup.exe"},
        {"KSTN_DIALOGS", "1"},
        {"KSTI_PAGE", "welcome"},
        {"LANG", "de_DE.UTF-8"},
    };
    const Environment env = composeScriptEnvironment(inherited, "/opt/bundle/Resources", c.movies, source);

    EXPECT_EQ(env.at("KSTN_DIALOGS"), "0");
    // PATH is replaced, not extended: the inherited /home/you/bin is gone.
    EXPECT_EQ(env.at("PATH"), "/usr/bin:/bin:/usr/sbin:/sbin:/opt/homebrew/bin:/usr/local/bin");
    EXPECT_EQ(env.at("KSTN_INNOEXTRACT"), "/opt/bundle/Resources/builder/bin/innoextract");
    EXPECT_EQ(env.at("KSTN_FFMPEG_DOWNLOAD"), c.movies ? "1" : "0");
    EXPECT_EQ(env.at("KSTN_INSTALLER_VERSION"), release::version);
    EXPECT_EQ(env.at("KSTI_PAGE"), "welcome");
    EXPECT_EQ(env.at("LANG"), "de_DE.UTF-8");

    // Absence is a valid result here, and at() would throw for it.
    const auto valueOf = [&](const char* name) -> std::optional<std::string> {
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional(found->second);
    };
    // The strings in the case table serve only as flags. A non-null one means that the variable
    // must equal the chosen path; the text "game" itself is compared with nothing. A case that
    // expects a variable therefore needs a source, or value() throws.
    const auto expected = [&](const char* value) {
        return value ? std::optional(source.value()) : std::nullopt;
    };
    EXPECT_EQ(valueOf("KSTN_GAME"), expected(c.game));
    EXPECT_EQ(valueOf("KSTN_INSTALLER"), expected(c.installer));
    // Six variables come in. The two stale source variables go, and the innoextract path, the
    // download switch and the version are added, which makes seven; a source adds its one
    // variable, for eight. A variable leaked or lost by mistake changes this count.
    EXPECT_EQ(env.size(), inherited.size() + 1 + (c.game || c.installer ? 1 : 0));  // 1: the version
}

// A path with nothing at it goes to KSTN_INSTALLER like a file; only a folder, directly or through
// a link, goes to KSTN_GAME.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptEnvironment,
    ::testing::Values(
        EnvironmentCase {"NoSourceUsesTheGameOnThisMachine", Source::none, true, nullptr, nullptr},
        EnvironmentCase {"Folder", Source::folder, true, "game", nullptr},
        EnvironmentCase {"LinkToFolderCountsAsFolder", Source::linkToFolder, true, "game", nullptr},
        EnvironmentCase {"File", Source::file, true, nullptr, "installer"},
        EnvironmentCase {"LinkToFile", Source::linkToFile, false, nullptr, "installer"},
        EnvironmentCase {"NothingAtThePath", Source::nothingThere, true, nullptr, "installer"},
        EnvironmentCase {"NoMovies", Source::folder, false, "game", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessEnvironment, ReadsEveryVariable)
{
    // The value contains an equals sign and a space, so the entry must be split at its first "="
    // only.
    setenv("KESTRUNE_TEST_VALUE", "a=b c", 1);
    const Environment env = processEnvironment();
    EXPECT_EQ(env.at("KESTRUNE_TEST_VALUE"), "a=b c");
    unsetenv("KESTRUNE_TEST_VALUE");
}

}  // namespace

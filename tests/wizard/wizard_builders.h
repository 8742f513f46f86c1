// Builders for the wizard's tests, and a way to put a game where the installer looks for one.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/installer/locations.h"
#include "home_locations.h"
#include "test_bundle.h"

namespace kestrune::test {

// A game in the second game folder, for as long as this lives; the per-process home is shared.
class GameOnThisMachine {
public:
    GameOnThisMachine()
    {
        std::filesystem::create_directories(test::homeLocations().wineGame);
        std::ofstream(test::homeLocations().wineGame + "/lithtech.exe") << "placeholder";
    }
    ~GameOnThisMachine()
    {
        std::error_code ignored;
        std::filesystem::remove_all(test::homeLocations().home + "/Library", ignored);
    }
};

// A builder that walks through three steps; it fails at step 2 while the file `failFlag` exists,
// and waits `pause` seconds (a shell sleep, so a process below the script) at step 2.
inline std::string threeStepBuilder(const std::string& failFlag, double pause)
{
    return "echo \"[1/3] Fetching\"\n"
           "echo \"source=${KSTN_GAME:-${KSTN_INSTALLER:-existing}}\"\n"
           "echo \"[2/3] Building\"\n"
           "sleep " +
        std::to_string(pause) +
        "\n"
        "if [ -e '" +
        failFlag +
        "' ]; then\n"
        "  echo 'The build stopped at step 2 of 3: Building.'\n"
        "  echo 'Nothing was built.'\n"
        "  exit 1\n"
        "fi\n"
        "echo \"[3/3] Installing\"\n"
        "exit 0\n";
}

}  // namespace kestrune::test

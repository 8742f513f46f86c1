// A bundle's Resources folder in a temporary folder, whose build script is the given bash text,
// complete with a stand-in for the compiler-tools selector.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace kestrune::test {

class TestBundle {
public:
    explicit TestBundle(const std::string& script)
    {
        std::filesystem::create_directories(resources() / "builder/src");
        std::ofstream(resources() / "builder/src/build.sh") << script;
        std::filesystem::create_directories(resources() / "platform");
        std::ofstream(resources() / "platform/xcode-select") << "#!/bin/sh\n";
    }
    std::filesystem::path resources() const { return temp_.path() / "Resources"; }
    // A path beside the Resources folder, for what a test's script writes.
    std::filesystem::path file(const std::string& name) const { return temp_.path() / name; }

private:
    TempFolder temp_;
};

}  // namespace kestrune::test

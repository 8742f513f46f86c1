// The builder that makes stopping its tree hard (scripts/tree_builder.sh), for tests of the keeper.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "engine/build/build_runner.h"

namespace kestrune::test {

inline std::string treeBuilder()
{
    return std::string(KESTRUNE_TEST_SCRIPTS) + "/tree_builder.sh";
}

inline bool saidReady(const BuildRunner& runner)
{
    return std::find(runner.tail().begin(), runner.tail().end(), "ready") != runner.tail().end();
}

// The builder's environment for one of its modes, marked so that its processes can be found.
inline std::map<std::string, std::string> environmentWith(const std::string& mode, const std::string& mark)
{
    return {{"PATH", "/usr/bin:/bin"}, {"FIXTURE_MODE", mode}, {"FIXTURE_MARK", mark}};
}

}  // namespace kestrune::test

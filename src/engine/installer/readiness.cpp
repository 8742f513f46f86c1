#include "engine/installer/readiness.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/base/bundle.h"
#include "engine/base/utf8.h"
#include "engine/installer/locations.h"
#include "engine/process/child_processes.h"

namespace kestrune {

namespace {

// The tool prints one line; blanks and line breaks around it are not part of the path.
std::string withoutSurroundingBlanks(const std::string& text)
{
    constexpr const char* space = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string compilerToolsSelector()
{
    const auto resources = resourceFolder();
    return resources ? *resources + std::string(selectorInResources) : std::string();
}

bool compilerToolsInstalled(const std::string& tool)
{
    if (tool.empty()) return false;
    const auto run = runTool(tool, {"-p"});
    if (!run || run->exitCode != 0) return false;
    const std::string compiler = withoutSurroundingBlanks(decodeUtf8Lossy(run->output)) + "/usr/bin/clang";
    return access(compiler.c_str(), F_OK) == 0;
}

void installCompilerTools(const std::string& tool)
{
    if (!tool.empty()) startTool(tool, {"--install"});
}

double bytesToGB(std::uint64_t bytes)
{
    return static_cast<double>(bytes) / 1073741824.0;
}

double freeDiskGB(const std::string& path)
{
    struct statvfs volume { };
    if (statvfs(path.c_str(), &volume) != 0) return 0;
    return bytesToGB(static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize);
}

double freeDiskGB()
{
    return freeDiskGB(homeFolder());
}

}  // namespace kestrune

/*
 * Answers the readiness questions afresh on each call, by running the selector tool and by asking
 * the file system. An empty selector path, which stands for missing resources, makes the check
 * false and the install a no-op.
 */
#include "engine/installer/readiness.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/base/bundle.h"
#include "engine/base/trim.h"
#include "engine/base/utf8.h"
#include "engine/installer/locations.h"
#include "engine/process/child_processes.h"

namespace kestrune {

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
    // The tool prints one line; blanks and line breaks around it are not part of the path.
    const std::string printed = decodeUtf8Lossy(run->output);
    // A printed "/opt/tools\n" becomes "/opt/tools/usr/bin/clang".
    const std::string compiler = std::string(trimmed(printed, TrimRule::asciiWhitespace)) + "/usr/bin/clang";
    // F_OK tests only that the path exists, not that it can be executed.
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
    // f_bavail counts blocks of f_frsize bytes, so 393216 blocks of 4096 give 1.5.
    return bytesToGB(static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize);
}

double freeDiskGB()
{
    return freeDiskGB(homeFolder());
}

}  // namespace kestrune

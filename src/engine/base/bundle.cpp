/*
 * Finds the Resources folder from the place of the running executable, so the working directory
 * and the name the program was started by do not matter.
 */
#include "engine/base/bundle.h"

#include <filesystem>
#include <system_error>

namespace kestrune {

std::string executableFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().string();
}

namespace {

std::string resourcesBeside(const std::string& programFolder)
{
    return programFolder + "/../Resources";
}

}  // namespace

std::string resourceFolderPath()
{
    return resourcesBeside(executableFolder());
}

std::optional<std::string> resourceFolder()
{
    // The link is read once: the folder found is the one checked.
    const std::string folder = executableFolder();
    // Without this stop an empty folder would become "/../Resources", a path at the file system's
    // root.
    if (folder.empty()) return std::nullopt;
    const std::string resources = resourcesBeside(folder);
    std::error_code error;
    // With an error code passed, a folder that cannot be examined counts as absent instead of
    // throwing.
    if (!std::filesystem::is_directory(resources, error)) return std::nullopt;
    return resources;
}

}  // namespace kestrune

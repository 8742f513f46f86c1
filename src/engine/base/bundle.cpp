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

std::string resourceFolderPath()
{
    return executableFolder() + "/../Resources";
}

std::optional<std::string> resourceFolder()
{
    if (executableFolder().empty()) return std::nullopt;
    const std::string resources = resourceFolderPath();
    std::error_code error;
    if (!std::filesystem::is_directory(resources, error)) return std::nullopt;
    return resources;
}

}  // namespace kestrune

#include "engine/base/file_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <utility>

#include "engine/base/unique_fd.h"

namespace kestrune {

namespace {

// A folder's descriptor opened without following a link; none when it cannot be opened.
UniqueFd openFolderAt(int parent, const char* name)
{
    return UniqueFd(openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The names inside the folder open on `folder`, without "." and "..", as the folder lists them.
std::vector<std::string> namesInOpenFolder(UniqueFd folder)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(folder.get()), closedir);
    if (!listing) return names;
    folder.release();  // the listing owns it now: closedir closes it
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    return names;
}

// The parent folder of `path`, opened, and the last part of the path; {-1, ""} when the path
// has no last part to stand for.
std::pair<int, std::string> parentAndName(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : trimmed.substr(0, slash);
    const std::string name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return {-1, {}};
    return {open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), name};
}

using Seen = std::set<std::pair<dev_t, ino_t>>;

std::uint64_t spaceAt(int parent, const std::string& name, dev_t disk, Seen& seen)
{
    struct stat info { };
    if (fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    std::uint64_t total = 0;
    if (seen.insert({info.st_dev, info.st_ino}).second)
        total = static_cast<std::uint64_t>(info.st_blocks) * 512;
    if (!S_ISDIR(info.st_mode) || info.st_dev != disk) return total;
    UniqueFd folder = openFolderAt(parent, name.c_str());
    if (!folder) return total;
    const UniqueFd keep(
        dup(folder.get()));  // namesInOpenFolder takes one; the walk below needs the folder still
    for (const std::string& inside : namesInOpenFolder(std::move(folder)))
        if (keep) total += spaceAt(keep.get(), inside, disk, seen);
    return total;
}

void deleteAt(int parent, const std::string& name, const std::string& shownPath, dev_t disk,
    std::vector<std::string>& left)
{
    struct stat info { };
    if (fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) left.push_back(shownPath);
        return;
    }
    if (!S_ISDIR(info.st_mode)) {
        if (unlinkat(parent, name.c_str(), 0) != 0 && errno != ENOENT) left.push_back(shownPath);
        return;
    }
    // Another disk mounted here is not part of what was asked for.
    if (info.st_dev != disk) {
        left.push_back(shownPath);
        return;
    }
    UniqueFd folder = openFolderAt(parent, name.c_str());
    // A folder of our own that we may not read or enter: open it up to ourselves first.
    if (!folder && errno == EACCES && info.st_uid == geteuid() &&
        fchmodat(parent, name.c_str(), S_IRWXU, 0) == 0)
        folder = openFolderAt(parent, name.c_str());
    if (!folder) {
        left.push_back(shownPath);
        return;
    }
    const UniqueFd walk(dup(folder.get()));
    for (const std::string& inside : namesInOpenFolder(std::move(folder)))
        if (walk) deleteAt(walk.get(), inside, shownPath + "/" + inside, disk, left);
    if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) left.push_back(shownPath);
}

}  // namespace

std::uint64_t spaceTaken(const std::string& path)
{
    const auto [parent, name] = parentAndName(path);
    if (parent < 0) return 0;
    const UniqueFd ownedParent(parent);
    struct stat info { };
    std::uint64_t total = 0;
    if (fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        Seen seen;
        total = spaceAt(parent, name, info.st_dev, seen);
    }
    return total;
}

std::vector<std::string> deleteTree(const std::string& path)
{
    std::vector<std::string> left;
    const auto [parent, name] = parentAndName(path);
    if (parent < 0) return {path};
    const UniqueFd ownedParent(parent);
    struct stat info { };
    if (fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        deleteAt(parent, name, path, info.st_dev, left);
    else if (errno != ENOENT)
        left.push_back(path);
    return left;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names =
        namesInOpenFolder(UniqueFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
    std::ranges::sort(names);
    return names;
}

}  // namespace kestrune

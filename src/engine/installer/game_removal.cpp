/*
 * Lists what a built game left on disk and takes it away, to the trash first and by deletion only
 * when asked. removalListFor gathers and measures the parts; GameRemoval does that, the trashing
 * and the deletion on a worker thread, and each result comes back through the main queue, where
 * stage_ and the other state change. remove() takes the build lock, which stays held while the
 * user is asked about parts the trash refused, and finish() releases it.
 */
#include "engine/installer/game_removal.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/base/file_tree.h"

namespace kestrune {

namespace {

// lstat does not follow links, so a dangling symbolic link still counts as present.
bool present(const std::string& path)
{
    struct stat info { };
    return lstat(path.c_str(), &info) == 0;
}

// `inner` is `outer` or lies inside it, as paths are spelt.
bool within(const std::string& inner, const std::string& outer)
{
    // The character after the prefix must be a slash: /a/b/c lies in /a/b, but /a/bc does not.
    return inner == outer ||
        (inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/');
}

// A path is off limits when it equals or holds one of the user's own sources: with /g/src
// untouchable, /g is refused, because trashing it would take /g/src along.
bool mayTouch(const std::string& path, const RemovalPlaces& places)
{
    return std::ranges::none_of(
        places.untouchable, [&](const std::string& own) { return within(own, path); });
}

void addItem(std::vector<RemovalItem>& items, RemovalItem::Kind kind, const std::vector<std::string>& paths,
    const RemovalPlaces& places)
{
    RemovalItem item {kind, {}};
    for (const std::string& path : paths)
        if (present(path) && mayTouch(path, places)) item.parts.push_back({path, spaceTaken(path)});
    // No item is ever listed without parts, which lets canRemove() judge by kind alone.
    if (!item.parts.empty()) items.push_back(std::move(item));
}

}  // namespace

std::uint64_t RemovalItem::bytes() const
{
    std::uint64_t total = 0;
    for (const RemovalPart& part : parts) total += part.bytes;
    return total;
}

std::uint64_t RemovalOutcome::trashedBytes() const
{
    std::uint64_t total = 0;
    for (const RemovalPart& part : trashed) total += part.bytes;
    return total;
}

std::uint64_t RemovalOutcome::deletedBytes() const
{
    std::uint64_t total = 0;
    for (const RemovalPart& part : deleted) total += part.bytes;
    return total;
}

std::string stableInstallerPath(const std::string& executable, const std::string& home)
{
    const bool systems = executable.starts_with("/usr/") || executable.starts_with("/opt/");
    // The prefix test reads only the spelling, so /usr/../tmp/x would pass as a system path; the
    // search for /../ turns it away.
    if (!systems || within(executable, home) || executable.find("/../") != std::string::npos) return {};
    return executable;
}

std::vector<RemovalItem> removalListFor(const RemovalPlaces& places)
{
    std::vector<RemovalItem> items;
    addItem(items, RemovalItem::Kind::game, {places.appPath}, places);

    if (places.menu) {
        const std::vector<std::string> entryFiles =
            places.menu->gameEntryFiles(places.appPath, places.dataHome);
        addItem(items, RemovalItem::Kind::menuEntry, entryFiles, places);
    }

    std::vector<std::string> working;
    for (const std::string& name : namesIn(places.supportDir)) {
        const std::string path = places.supportDir + "/" + name;
        // remove() holds this file's lock: were the file moved away, another process could create
        // and lock a new one at the same path.
        if (path != places.buildLock) working.push_back(path);
    }
    addItem(items, RemovalItem::Kind::workingFiles, working, places);
    return items;
}

GameRemoval::GameRemoval(MainQueue& queue, Trash& trash, RemovalPlaces places)
    : queue_(queue),
      trash_(trash),
      places_(std::move(places)),
      self_(std::make_shared<GameRemoval*>(this))
{
    inBackground([places = places_]() {
        std::vector<RemovalItem> items = removalListFor(places);
        return [items = std::move(items)](GameRemoval& removal) mutable {
            removal.aboutToChange();
            removal.items_ = std::move(items);
            removal.setStage(Stage::listed);
        };
    });
}

// Waits for the work under way, however long it takes: the worker uses queue_ through `this`, and
// a std::thread destroyed while joinable ends the program.
GameRemoval::~GameRemoval()
{
    if (worker_.joinable()) worker_.join();
}

// Runs `work` on a worker thread; what it returns is then applied on the main thread, unless
// the removal is gone by then.
template <class Work> void GameRemoval::inBackground(Work work)
{
    // Assigning to a joinable std::thread would end the program. The wait is short, as the stages
    // let new work begin only after the earlier result was applied.
    if (worker_.joinable()) worker_.join();
    std::weak_ptr<GameRemoval*> weakSelf = self_;
    worker_ = std::thread([this, work = std::move(work), weakSelf]() mutable {
        auto apply = work();
        queue_.post([weakSelf, apply = std::move(apply)]() mutable {
            if (auto self = weakSelf.lock()) apply(**self);
        });
    });
}

void GameRemoval::setStage(Stage stage)
{
    aboutToChange();
    stage_ = stage;
}

void GameRemoval::setWithWorkingFiles(bool with)
{
    aboutToChange();
    withWorkingFiles_ = with;
}

// A refused removal may be tried again, once the other build has ended, say. With only working
// files listed and withWorkingFiles_ off there is nothing to take, so the answer is false.
bool GameRemoval::canRemove() const
{
    if (stage_ != Stage::listed && stage_ != Stage::refused) return false;
    return std::ranges::any_of(items_, [this](const RemovalItem& item) {
        return item.kind != RemovalItem::Kind::workingFiles || withWorkingFiles_;
    });
}

void GameRemoval::remove()
{
    if (!canRemove()) return;
    // A build must not write what is being taken away: one holds the lock, or this one does.
    if (lock_.take(places_.buildLock) != BuildLock::Outcome::taken) {
        setStage(Stage::refused);
        return;
    }
    std::vector<RemovalPart> parts;
    for (const RemovalItem& item : items_)
        if (item.kind != RemovalItem::Kind::workingFiles || withWorkingFiles_)
            parts.insert(parts.end(), item.parts.begin(), item.parts.end());
    setStage(Stage::removing);
    inBackground([parts = std::move(parts), &trash = trash_]() {
        RemovalOutcome outcome;
        std::vector<RemovalPart> untrashable;
        for (const RemovalPart& part : parts) {
            // A part that was not trashed but is no longer there has vanished in the meantime; it
            // is neither asked about nor counted.
            if (trash.moveToTrash(part.path))
                outcome.trashed.push_back(part);
            else if (present(part.path))
                untrashable.push_back(part);
        }
        return [outcome = std::move(outcome), untrashable = std::move(untrashable)](
                   GameRemoval& removal) mutable {
            removal.aboutToChange();
            removal.outcome_ = std::move(outcome);
            removal.aboutToChange();
            removal.untrashable_ = std::move(untrashable);
            if (removal.untrashable_.empty())
                removal.finish();
            else
                removal.setStage(Stage::askingToDelete);
        };
    });
}

void GameRemoval::deleteForGood()
{
    if (stage_ != Stage::askingToDelete) return;
    setStage(Stage::removing);
    inBackground([parts = untrashable_]() {
        std::vector<RemovalPart> deleted;
        std::vector<std::string> failed;
        for (const RemovalPart& part : parts) {
            // One leftover keeps the whole part out of `deleted`, so its bytes are not counted,
            // and the leftover paths go to `failed`.
            const std::vector<std::string> left = deleteTree(part.path);
            if (left.empty())
                deleted.push_back(part);
            else
                failed.insert(failed.end(), left.begin(), left.end());
        }
        return [deleted = std::move(deleted), failed = std::move(failed)](GameRemoval& removal) mutable {
            removal.aboutToChange();
            removal.outcome_.deleted = std::move(deleted);
            removal.outcome_.failed = std::move(failed);
            removal.finish();
        };
    });
}

void GameRemoval::keep()
{
    if (stage_ != Stage::askingToDelete) return;
    aboutToChange();
    for (const RemovalPart& part : untrashable_) outcome_.kept.push_back(part.path);
    finish();
}

// The last step of every removal that got the lock, on the main thread. The lock is given back
// first, so it is free by the time stage() reads finished.
void GameRemoval::finish()
{
    aboutToChange();
    untrashable_.clear();
    lock_.release();
    setStage(Stage::finished);
}

}  // namespace kestrune

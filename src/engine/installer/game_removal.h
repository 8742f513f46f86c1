// Taking the built game away when the user asks: what there is to remove with the space each part
// holds (measured off the main thread), then the removal itself under the build lock, to the trash.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/main_queue.h"
#include "engine/base/observable.h"
#include "engine/base/system_services.h"
#include "engine/installer/build_lock.h"

namespace kestrune {

// Where the removal looks.
struct RemovalPlaces {
    std::string appPath;     // the built application
    std::string dataHome;    // the user's data folder, which holds the menu entry and its icons
    std::string supportDir;  // the build's working folder
    std::string buildLock;   // the build lock's file: held while removing, and left in place
    // The user's own game sources: never removed, nor anything that holds them.
    std::vector<std::string> untouchable;
    // The menu that holds the game's entry; none: no entry is listed. Must outlive the removal.
    const ApplicationsMenu* menu = nullptr;
};

struct RemovalPart {
    std::string path;
    std::uint64_t bytes = 0;
};

struct RemovalItem {
    enum class Kind { game, menuEntry, workingFiles };
    Kind kind;
    std::vector<RemovalPart> parts;
    std::uint64_t bytes() const;
};

// What there is to remove, each part measured: the game; the menu entry and its icons, only when
// the entry is the installer's; the working files (all the working folder holds but the lock).
// Only what exists is listed; an item with nothing in it is left out.
std::vector<RemovalItem> removalListFor(const RemovalPlaces& places);

// The installer's own path, for the game's menu entry to start it with --remove: only a program
// the system's packages installed (under /usr or /opt, outside the home folder) stays where it
// is; a bundle run from a download folder may be gone tomorrow. Empty when it is not such a one.
std::string stableInstallerPath(const std::string& executable, const std::string& home);

// The desktop's trash. Called off the main thread.
class Trash {
public:
    virtual ~Trash() = default;
    // Moves the file or folder into the trash whole; false when it cannot (no trash on its disk).
    virtual bool moveToTrash(const std::string& path) = 0;
};

// A trash that takes nothing, for pictures of the pages, where nothing is ever removed.
class NoTrash final : public Trash {
public:
    bool moveToTrash(const std::string&) override { return false; }
};

struct RemovalOutcome {
    std::vector<RemovalPart> trashed;  // in the trash now, where the user can get them back
    std::vector<RemovalPart> deleted;  // deleted for good
    std::vector<std::string> kept;     // the trash could not take them and the user kept them
    std::vector<std::string> failed;   // still there, wholly or in part, after trying
    std::uint64_t trashedBytes() const;
    std::uint64_t deletedBytes() const;
};

class GameRemoval : public Observable {
public:
    enum class Stage {
        measuring,       // the list is being made
        listed,          // the list is ready; remove() takes it away
        refused,         // another installer builds: nothing was touched
        removing,        // under way
        askingToDelete,  // some parts cannot go to a trash: deleteForGood() or keep()
        finished,        // see outcome()
    };

    // Starts measuring at once. The queue and the trash must outlive the removal.
    GameRemoval(MainQueue& queue, Trash& trash, RemovalPlaces places);
    ~GameRemoval() override;

    Stage stage() const { return stage_; }
    const std::vector<RemovalItem>& items() const { return items_; }
    // Whether the working files go too; they do unless the user says otherwise.
    bool withWorkingFiles() const { return withWorkingFiles_; }
    void setWithWorkingFiles(bool with);
    // The parts the trash could not take, while asking.
    const std::vector<RemovalPart>& untrashable() const { return untrashable_; }
    const RemovalOutcome& outcome() const { return outcome_; }
    // Whether pressing Remove now does anything.
    bool canRemove() const;

    void remove();
    void deleteForGood();
    void keep();

private:
    void setStage(Stage stage);
    template <class Work> void inBackground(Work work);
    void finish();

    MainQueue& queue_;
    Trash& trash_;
    RemovalPlaces places_;
    Stage stage_ = Stage::measuring;
    std::vector<RemovalItem> items_;
    bool withWorkingFiles_ = true;
    std::vector<RemovalPart> untrashable_;
    RemovalOutcome outcome_;
    BuildLock lock_;
    std::thread worker_;
    std::shared_ptr<GameRemoval*> self_;  // posted results hold this weakly
};

}  // namespace kestrune

// Subscriptions live in a shared registry so that a handle may outlive its observable
// and an observer may unsubscribe (itself or others) while being notified.
#include "engine/base/observable.h"

#include <algorithm>

namespace kestrune {

struct Observable::Subscription::Entry {
    Observer observer;
    bool active = true;
    std::weak_ptr<Observable::Registry> registry;
};

struct Observable::Registry {
    std::vector<std::shared_ptr<Subscription::Entry>> entries;
    // While observers run, removals only mark entries; they are swept afterwards, so that
    // notifying needs no copy of the list (it runs once per output line in a flood).
    int notifying = 0;
    bool sweepPending = false;

    void sweep()
    {
        std::erase_if(entries, [](const auto& entry) { return !entry->active; });
        sweepPending = false;
    }
};

Observable::Observable()
    : registry_(std::make_shared<Registry>())
{
}
Observable::~Observable() = default;

Observable::Subscription Observable::subscribe(Observer observer)
{
    auto entry = std::make_shared<Subscription::Entry>();
    entry->observer = std::move(observer);
    entry->registry = registry_;
    registry_->entries.push_back(entry);
    return Subscription(entry);
}

void Observable::aboutToChange()
{
    Registry& registry = *registry_;
    // Observers subscribed meanwhile are told from the next change on.
    const std::size_t count = registry.entries.size();
    ++registry.notifying;
    for (std::size_t i = 0; i < count; ++i) {
        Subscription::Entry& entry = *registry.entries[i];
        if (entry.active) entry.observer();
    }
    if (--registry.notifying == 0 && registry.sweepPending) registry.sweep();
}

Observable::Subscription::Subscription(Subscription&& other) noexcept
    : entry_(std::move(other.entry_))
{
    other.entry_.reset();
}

Observable::Subscription& Observable::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        reset();
        entry_ = std::move(other.entry_);
        other.entry_.reset();
    }
    return *this;
}

Observable::Subscription::~Subscription()
{
    reset();
}

void Observable::Subscription::reset()
{
    auto entry = entry_.lock();
    entry_.reset();
    if (!entry) return;
    entry->active = false;
    if (auto registry = entry->registry.lock()) {
        // The observer may be the one running right now: it stays until the sweep.
        if (registry->notifying > 0)
            registry->sweepPending = true;
        else
            registry->sweep();
    }
}

}  // namespace kestrune

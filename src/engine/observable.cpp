// Subscriptions live in a shared registry so that a handle may outlive its observable
// and an observer may unsubscribe (itself or others) while being notified.
#include "engine/observable.h"

#include <algorithm>

namespace kestrune {

struct Observable::Subscription::Entry {
    Observer observer;
    bool active = true;
    std::weak_ptr<Observable::Registry> registry;
};

struct Observable::Registry {
    std::vector<std::shared_ptr<Subscription::Entry>> entries;
};

Observable::Observable() : registry_(std::make_shared<Registry>()) {}
Observable::~Observable() = default;

Observable::Subscription Observable::subscribe(Observer observer) {
    auto entry = std::make_shared<Subscription::Entry>();
    entry->observer = std::move(observer);
    entry->registry = registry_;
    registry_->entries.push_back(entry);
    return Subscription(entry);
}

void Observable::willChange() {
    auto& entries = registry_->entries;
    if (entries.empty()) return;
    // A snapshot, because an observer may subscribe or unsubscribe while we call it.
    const std::vector<std::shared_ptr<Subscription::Entry>> snapshot = entries;
    for (const auto& entry : snapshot) {
        if (!entry->active) continue;  // unsubscribed meanwhile
        entry->observer();
    }
}

Observable::Subscription::Subscription(Subscription&& other) noexcept : entry_(std::move(other.entry_)) {
    other.entry_.reset();
}

Observable::Subscription& Observable::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        entry_ = std::move(other.entry_);
        other.entry_.reset();
    }
    return *this;
}

Observable::Subscription::~Subscription() { reset(); }

void Observable::Subscription::reset() {
    auto entry = entry_.lock();
    entry_.reset();
    if (!entry) return;
    entry->active = false;
    if (auto registry = entry->registry.lock()) {
        auto& entries = registry->entries;
        entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    }
    // The observer itself is not destroyed here: it may be the one running right now;
    // it goes when the last snapshot holding it does.
}

}  // namespace kestrune

// A model object that tells its observers before each assignment of a published property,
// also when the value does not change. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kestrune {

class Observable {
public:
    using Observer = std::function<void()>;

    // Keeps one observer subscribed; destroying (or resetting) it unsubscribes.
    // It may outlive the observable it came from.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        void reset();

    private:
        friend class Observable;
        struct Entry;
        explicit Subscription(std::weak_ptr<Entry> entry)
            : entry_(std::move(entry))
        {
        }
        std::weak_ptr<Entry> entry_;
    };

    Observable();
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable();

    [[nodiscard]] Subscription subscribe(Observer observer);

protected:
    // Tells every observer that a published property is about to be assigned; call it first.
    void aboutToChange();

private:
    struct Registry;
    std::shared_ptr<Registry> registry_;
};

}  // namespace kestrune

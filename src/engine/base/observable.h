// A model object that tells its observers before each assignment of a published property,
// also when the value does not change. Main thread only.
//
// Why before, and not once after each change as Qt's valueChanged does: properties are assigned
// in bursts (one output line sets the runner's step, title and tail in turn, a flood brings
// thousands of lines a second, and the Installer passes each notice on), while every consumer
// only needs to know that it must look again, not what changed. A notice before the assignment
// is one call with no comparison and no old value kept, the same for every setter, and a
// setter that writes two fields stays two plain assignments: its second notice costs nothing,
// as observers fold a burst into one reaction. Telling after each assignment would show an
// observer a half-written model between two fields, or ask every setter to gather its
// changes and publish them once.
//
// What it asks of an observer: inside the notice, neither read the model (the new value is
// not there yet) nor react; passing the notice on is fine. Note that a look is due and take
// it later, on a later task of the main queue or turn of the event loop, once for the whole
// burst: by then every assignment of the current task is done. WizardState's phase check and
// WizardFrame's refresh work this way.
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

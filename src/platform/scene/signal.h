#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/weak_ref.h"

namespace platform {

// A moment one object owns and others want to hear of ("the drive has started"). The owner
// emits; listeners connect once, usually in `awake`, instead of polling the owner's flags.
// Receivers held by WeakRef are dropped by themselves once destroyed; a receiver may
// disconnect itself or others, connect new ones, or destroy the owner during an emit.
template <class... Args>
class Signal {
  public:
    using Handle = std::uint64_t;  // 0 is never handed out

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // A receiver whose lifetime the caller looks after: it disconnects before it goes.
    Handle connect(std::function<void(Args...)> receiver) {
        return add([receiver = std::move(receiver)](Args... args) {
            receiver(args...);
            return true;
        });
    }

    // A component or scene object: called while it exists, forgotten once it is destroyed.
    template <class T>
    Handle connect(WeakRef<T> receiver, void (T::*method)(Args...)) {
        return add([receiver, method](Args... args) {
            T* target = receiver.get();
            if (!target) return false;
            (target->*method)(args...);
            return true;
        });
    }

    void disconnect(Handle handle) {
        for (Slot& slot : state_->slots)
            if (slot.handle == handle) slot.connected = false;
        prune(*state_);
    }

    // Calls every receiver connected before the emit began, in connection order.
    void emit(Args... args) {
        std::shared_ptr<State> state = state_;  // survives the owner's destruction
        ++state->emitting;
        const size_t count = state->slots.size();
        for (size_t i = 0; i < count; ++i) {
            if (!state->slots[i].connected) continue;
            auto call = state->slots[i].call;  // the list may grow while it runs
            if (!call(args...)) state->slots[i].connected = false;
        }
        --state->emitting;
        prune(*state);
    }

    // Receivers still connected (a destroyed one counts until the next emit).
    size_t receivers() const {
        size_t n = 0;
        for (const Slot& slot : state_->slots) n += slot.connected ? 1 : 0;
        return n;
    }

  private:
    struct Slot {
        Handle handle;
        std::function<bool(Args...)> call;  // false: the receiver is gone
        bool connected = true;
    };
    struct State {
        std::vector<Slot> slots;
        Handle next = 1;
        int emitting = 0;
    };

    Handle add(std::function<bool(Args...)> call) {
        Handle handle = state_->next++;
        state_->slots.push_back({handle, std::move(call)});
        return handle;
    }
    static void prune(State& state) {
        if (state.emitting > 0) return;
        std::erase_if(state.slots, [](const Slot& slot) { return !slot.connected; });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform

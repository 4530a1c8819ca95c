#pragma once

#include <memory>

namespace platform {

// A reference to a scene object or component that turns null once its target is destroyed,
// for code that keeps hold of objects it does not own.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* target, std::weak_ptr<const void> alive)
        : target_(target), alive_(std::move(alive)) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace platform

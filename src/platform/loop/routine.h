#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Behaviour;
class RoutineScheduler;

// A waiting routine: a coroutine that a behaviour starts and the engine resumes between
// frames. Write `co_await WaitSeconds(2);`, `co_await NextFrame();`,
// `co_await WaitUntil([&] { return ready; });` or `co_await EndOfFrame();`.
class Routine {
  public:
    struct Wait {
        enum class Kind { None, Seconds, NextFrame, Until, EndOfFrame };
        Kind kind = Kind::None;
        double resume_at = 0;            // Seconds: game time to reach
        std::uint64_t suspended_on = 0;  // the frame in which the routine last waited
        std::function<bool()> until;
    };

    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineScheduler* scheduler = nullptr;
        Wait wait;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Awaitables. Each resumes no earlier than the next frame, except EndOfFrame, which
// resumes at the end of the current frame when awaited before it.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Runs the routines of all behaviours. Owned by the Engine.
class RoutineScheduler {
  public:
    RoutineScheduler(const double& time, const std::uint64_t& frame) : time_(time), frame_(frame) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    void start(Routine routine, Behaviour* owner);
    // Ends every routine of `owner`; one that is running right now ends at its next wait.
    void stopOwnedBy(const Behaviour* owner);
    // Frame step: resume the routines whose wait is over.
    void resumeReady();
    // End-of-frame step.
    void resumeEndOfFrame();
    size_t runningCount() const;

    double now() const { return time_; }
    std::uint64_t frame() const { return frame_; }

  private:
    struct Entry {
        Routine::Handle handle;
        const Behaviour* owner;
        bool stopped = false;
    };
    void resumeAt(size_t index);
    void resumeWhere(bool end_of_frame);
    void collect();

    const double& time_;
    const std::uint64_t& frame_;
    std::vector<Entry> entries_;
    int active_ = 0;
};

}  // namespace platform

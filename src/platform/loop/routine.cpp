/*
 * Runs coroutines in step with the frame loop. Awaiting one of the wait types records the kind of
 * wait in the coroutine's promise and suspends it; the scheduler later reads that record and
 * resumes those whose wait is over, once for ordinary waits and once at the end of the frame.
 * Stopping only marks an entry, and collect() destroys marked coroutines when none is being run.
 */
#include "platform/loop/routine.h"

#include <exception>
#include <string>

#include "platform/log/log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    // Like a managed engine: report the failure and end this routine, the game plays on.
    try {
        // Rethrowing the exception in flight is how its type is found. Once this returns, the
        // coroutine reaches its final suspension and resumeAt() marks it stopped.
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("waiting routine failed: ") + e.what());
    } catch (...) {
        log::error("waiting routine failed");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
void suspendWith(Routine::Handle h, Routine::Wait::Kind kind) {
    auto& p = h.promise();
    p.wait.kind = kind;
    // Recording the frame keeps the ordinary pass from resuming a routine in the same frame it
    // began to wait, even for a wait of zero seconds.
    p.wait.suspended_on = p.scheduler ? p.scheduler->frame() : 0;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    suspendWith(h, Routine::Wait::Kind::Seconds);
    auto& p = h.promise();
    // Awaiting 2 seconds at game time 5.0 gives 7.0, and the first ordinary pass at or after that
    // time resumes it.
    p.wait.resume_at = (p.scheduler ? p.scheduler->now() : 0) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    suspendWith(h, Routine::Wait::Kind::NextFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    suspendWith(h, Routine::Wait::Kind::Until);
    h.promise().wait.until = std::move(condition);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    suspendWith(h, Routine::Wait::Kind::EndOfFrame);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

// Takes the coroutine over from the Routine and runs it up to its first wait before returning.
// From here the entry owns the handle, which collect() or the destructor destroys.
void RoutineScheduler::start(Routine routine, Behaviour* owner) {
    Routine::Handle h = routine.release();
    if (!h) return;
    h.promise().scheduler = this;
    entries_.push_back({h, owner});
    resumeAt(entries_.size() - 1);
    collect();
}

void RoutineScheduler::resumeAt(size_t index) {
    // The routine may start others (growing the list) or stop itself while it runs, so
    // only its index is trusted afterwards.
    Routine::Handle h = entries_[index].handle;
    h.promise().wait = {};
    // A counter rather than a flag, since a running routine may start another and so nest this
    // call.
    ++active_;
    h.resume();
    --active_;
    if (h.done()) entries_[index].stopped = true;
}

void RoutineScheduler::stopOwnedBy(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = true;
    collect();
}

void RoutineScheduler::resumeWhere(bool end_of_frame) {
    size_t count = entries_.size();  // routines started during this pass wait for the next
    ++active_;
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        // This reference points into the coroutine's own frame, so it survives the entry list
        // growing while a condition runs.
        const Routine::Wait& w = entries_[i].handle.promise().wait;
        using Kind = Routine::Wait::Kind;
        bool ready = false;
        // No frame check here: a routine that awaited EndOfFrame earlier in this frame is resumed
        // now. One that awaits it again during this pass has already had its turn and waits for
        // the next.
        if (end_of_frame) {
            ready = w.kind == Kind::EndOfFrame;
        } else if (w.suspended_on < frame_) {
            switch (w.kind) {
                case Kind::Seconds:
                    ready = time_ + 1e-9 >= w.resume_at;
                    break;
                case Kind::NextFrame:
                    ready = true;
                    break;
                case Kind::Until:
                    ready = !w.until || w.until();
                    break;
                default:
                    break;
            }
        }
        if (ready) resumeAt(i);
    }
    --active_;
    collect();
}

void RoutineScheduler::resumeReady() {
    resumeWhere(false);
}
void RoutineScheduler::resumeEndOfFrame() {
    resumeWhere(true);
}

void RoutineScheduler::collect() {
    // Never destroy a coroutine frame while any routine is on the stack.
    if (active_ > 0) return;
    std::erase_if(entries_, [](Entry& e) {
        if (!e.stopped) return false;
        e.handle.destroy();
        return true;
    });
}

size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.stopped ? 0 : 1;
    return n;
}

}  // namespace platform

/*
 * Advances the game one frame at a time and links the live engines into a chain whose newest
 * member is the current one. Each frame moves the game clock first, then lets a second, fixed
 * clock catch up in equal steps for physics, and the scene, routines and tweens run against the
 * results. Pause changes, analytics events and frame hooks go through the same object. The systems
 * are borrowed pointers, and a frame skips input, physics or rendering when none is set.
 */
#include "platform/loop/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ads/test_ad_network.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::uint64_t seed)
    : random_(seed),
      routines_(time_.time_, time_.frame_count_),
      tweens_(random_),
      headless_ads_(std::make_unique<TestAdNetwork>()),
      previous_(g_current),
      scene_(*this) {
    if (previous_) previous_->next_ = this;
    g_current = this;
}

Engine::~Engine() {
    // Engines form a chain from the oldest to the newest live one; one that goes out of
    // order is unlinked so no neighbour is left pointing at it.
    if (previous_) previous_->next_ = next_;
    // When the newest engine goes, the next older one becomes current again, or none if it was the
    // last.
    if (next_)
        next_->previous_ = previous_;
    else
        g_current = previous_;
}

Engine* Engine::current() {
    return g_current;
}

KeyValueStore& Engine::store() const {
    if (!store_) throw std::logic_error("the engine has no key-value store");
    return *store_;
}

void Engine::logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (analytics_ && analytics_collection_) analytics_->logEvent(name, std::move(parameters));
}

void Engine::removeFrameHook(FrameHook* hook) {
    std::erase(frame_hooks_, hook);
}

bool Engine::fixedStepDue() const {
    // The small tolerance absorbs rounding in the summed frame times. With 1/60 s frames the first
    // frame reaches 0.0167 and owes no step, the second reaches 0.0333 and owes one.
    return time_.fixed_time_ + Time::kFixedDeltaTime <= time_.time_ + 1e-9;
}

void Engine::runFrame(double frame_seconds) {
    if (frame_seconds < 0) frame_seconds = 0;
    ++time_.frame_count_;
    time_.delta_time_ = static_cast<float>(frame_seconds);
    // The clock must move before the input poll, because fixedStepDue() compares against it while
    // the source is being polled.
    time_.time_ += frame_seconds;

    if (input_) input_->poll();
    ads().runFrame(*this);
    // By index: a hook's callbacks may add another hook.
    for (size_t i = 0; i < frame_hooks_.size(); ++i) frame_hooks_[i]->onFrame();
    scene_.runStarts();

    const double step = Time::kFixedDeltaTime;
    int steps = 0;
    while (fixedStepDue()) {
        // A one-second frame runs eight steps, 0.16 s of physics, and then skips the remaining
        // 0.84 s.
        if (steps == kMaxFixedStepsPerFrame) {
            // A long stall: drop the backlog instead of spiralling.
            time_.fixed_time_ = time_.time_;
            break;
        }
        time_.in_fixed_step_ = true;
        scene_.runFixedUpdate();
        if (physics_) physics_->step(Time::kFixedDeltaTime);
        time_.in_fixed_step_ = false;
        time_.fixed_time_ += step;
        ++steps;
    }

    scene_.runStarts();
    scene_.runUpdate();
    routines_.resumeReady();
    tweens_.advance(time_.delta_time_);
    scene_.runLateUpdate();
    if (renderer_) renderer_->render(scene_);
    routines_.resumeEndOfFrame();
    scene_.removeDestroyed();
}

void Engine::setApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // A listener may add or remove listeners while it hears the change.
    auto listeners = pause_listeners_;
    // The loop walks a copy and looks each id up in the live list, so a listener removed by an
    // earlier one is not called, and one added now first hears the next change.
    for (auto& [id, listener] : listeners)
        if (std::any_of(pause_listeners_.begin(), pause_listeners_.end(),
                        [id = id](const auto& entry) { return entry.first == id; }))
            listener(paused);
}

int Engine::addPauseListener(std::function<void(bool)> listener) {
    pause_listeners_.emplace_back(++next_pause_listener_, std::move(listener));
    return next_pause_listener_;
}

void Engine::removePauseListener(int id) {
    std::erase_if(pause_listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Engine::runFrames(int count, double frame_seconds) {
    for (int i = 0; i < count; ++i) runFrame(frame_seconds);
}

bool Engine::runUntil(const std::function<bool()>& done, int max_frames, double frame_seconds) {
    for (int i = 0; i < max_frames; ++i) {
        runFrame(frame_seconds);
        if (done()) return true;
    }
    // With max_frames at zero this is the only check; otherwise it asks once more after the last
    // failed one, so the condition should tolerate repeated calls.
    return done();
}

}  // namespace platform

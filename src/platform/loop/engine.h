#pragma once

#include <cstdint>
#include <functional>

#include "platform/cloud/analytics.h"
#include "platform/device/device.h"
#include "platform/loop/random.h"
#include "platform/loop/routine.h"
#include "platform/loop/systems.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_service.h"

namespace platform {

class KeyValueStore;

// The frame loop and the services every component reaches through it. One frame:
//   1 input, 2 fixed steps (FixedUpdate, physics, contacts), 3 Update, 4 routines,
//   5 tweens, 6 LateUpdate, 7 render, 8 end-of-frame routines, 9 destroyed objects removed.
class Engine {
  public:
    static constexpr int kMaxFixedStepsPerFrame = 8;
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine running in this process, for the few static game helpers that have no
    // component to ask (analytics wrappers). Null when none exists.
    static Engine* current();

    Time& time() { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    TweenService& tweens() { return tweens_; }
    Scene& scene() { return scene_; }

    void setInput(InputSystem* input) { input_ = input; }
    void setPhysics(PhysicsSystem* physics) { physics_ = physics; }
    void setRenderer(RenderSystem* renderer) { renderer_ = renderer; }
    InputSystem* input() const { return input_; }
    PhysicsSystem* physics() const { return physics_; }
    void setStore(KeyValueStore* store) { store_ = store; }
    KeyValueStore& store() const;
    bool hasStore() const { return store_ != nullptr; }
    // The phone; a headless stand-in that counts requests unless a platform one is set.
    Device& device() { return device_ ? *device_ : headless_device_; }
    void setDevice(Device* device) { device_ = device; }
    // Events are dropped while no analytics service is attached.
    void setAnalytics(Analytics* analytics) { analytics_ = analytics; }
    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});

    // Runs one frame that took `frame_seconds`.
    void runFrame(double frame_seconds);
    // Deterministic headless driver: `count` frames of fixed length.
    void runFrames(int count, double frame_seconds = kHeadlessFrameTime);
    // Runs fixed-length frames until `done` holds (checked after each frame) or
    // `max_frames` have run; returns whether `done` held.
    bool runUntil(const std::function<bool()>& done, int max_frames,
                  double frame_seconds = kHeadlessFrameTime);

  private:
    // Members are destroyed in reverse order: the scene goes first, while the routines and
    // tweens its objects refer to still exist.
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    TweenService tweens_;
    InputSystem* input_ = nullptr;
    PhysicsSystem* physics_ = nullptr;
    RenderSystem* renderer_ = nullptr;
    KeyValueStore* store_ = nullptr;
    Analytics* analytics_ = nullptr;
    Device headless_device_;
    Device* device_ = nullptr;
    Engine* previous_;
    Scene scene_;
};

}  // namespace platform

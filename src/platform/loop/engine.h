#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/remote_config.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/loop/random.h"
#include "platform/loop/routine.h"
#include "platform/loop/systems.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_service.h"

namespace platform {

class KeyValueStore;

// The frame loop and the services every component reaches through it. One frame:
//   1 input (the ads SDK then takes what falls on its advertisements), 2 fixed steps
//   (FixedUpdate, physics, contacts), 3 Update, 4 routines, 5 tweens, 6 LateUpdate, 7 render, 8
//   end-of-frame routines, 9 destroyed objects removed.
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

    // The touches of this frame, and the source that updates them in frame step 1.
    Input& input() { return input_state_; }
    void setInputSource(InputSystem* source) { input_ = source; }
    InputSystem* inputSource() const { return input_; }
    // Whether the frame in progress still runs at least one fixed step; an input source
    // asks this while it is polled.
    bool fixedStepDue() const;
    // Screen size in pixels; headless runs use a portrait phone screen.
    Vec2 screenSize() const { return screen_size_; }
    void setScreenSize(Vec2 size) { screen_size_ = size; }
    void setPhysics(PhysicsSystem* physics) { physics_ = physics; }
    void setRenderer(RenderSystem* renderer) { renderer_ = renderer; }
    PhysicsSystem* physics() const { return physics_; }
    void setStore(KeyValueStore* store) { store_ = store; }
    KeyValueStore& store() const;
    bool hasStore() const { return store_ != nullptr; }
    // The phone; a headless stand-in that counts requests unless a platform one is set.
    Device& device() { return device_ ? *device_ : headless_device_; }
    void setDevice(Device* device) { device_ = device; }
    // Sound output; the headless recorder unless a platform backend is set, which must
    // outlive the scene (sources stop their voices when they go).
    AudioBackend& audio() { return audio_ ? *audio_ : headless_audio_; }
    void setAudio(AudioBackend* audio) { audio_ = audio; }
    // The ads SDK; a test ad network with the built-in settings, closing its advertisements
    // by themselves, unless another one is set. A set SDK must outlive the scene.
    AdsSdk& ads() { return ads_ ? *ads_ : *headless_ads_; }
    void setAds(AdsSdk* ads) { ads_ = ads; }

    // The app lost the player (its window lost focus or was minimised, or a full-screen
    // advertisement covers it) or has them back. Each change reaches every listener once,
    // in the order they were added; a repeated state is no change.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    int addPauseListener(std::function<void(bool)> listener);
    void removePauseListener(int id);
    // Events are dropped while no analytics service is attached, or while collection is
    // switched off (it starts on).
    void setAnalytics(Analytics* analytics) { analytics_ = analytics; }
    void setAnalyticsCollectionEnabled(bool enabled) { analytics_collection_ = enabled; }
    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
    // The remote configuration service; null when none is attached (tests of other parts).
    void setRemoteConfig(RemoteConfig* remote_config) { remote_config_ = remote_config; }
    RemoteConfig* remoteConfig() const { return remote_config_; }
    // Hooks run in the order added; a hook removes itself before it goes.
    void addFrameHook(FrameHook* hook) { frame_hooks_.push_back(hook); }
    void removeFrameHook(FrameHook* hook);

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
    Input input_state_;
    Vec2 screen_size_{540, 960};
    InputSystem* input_ = nullptr;
    PhysicsSystem* physics_ = nullptr;
    RenderSystem* renderer_ = nullptr;
    KeyValueStore* store_ = nullptr;
    Analytics* analytics_ = nullptr;
    bool analytics_collection_ = true;
    RemoteConfig* remote_config_ = nullptr;
    std::vector<FrameHook*> frame_hooks_;
    Device headless_device_;
    Device* device_ = nullptr;
    NullAudioBackend headless_audio_;
    AudioBackend* audio_ = nullptr;
    std::unique_ptr<AdsSdk> headless_ads_;
    AdsSdk* ads_ = nullptr;
    bool paused_ = false;
    int next_pause_listener_ = 0;
    std::vector<std::pair<int, std::function<void(bool)>>> pause_listeners_;
    Engine* previous_;        // the next older live engine
    Engine* next_ = nullptr;  // the next newer one
    Scene scene_;
};

}  // namespace platform

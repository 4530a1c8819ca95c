#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/vec.h"
#include "platform/tween/tween.h"

namespace platform {

class GameObject;
class Graphic;
class Random;
class Transform;

enum class RotateMode {
    Shortest,   // to the target orientation the shortest way
    Beyond360,  // through every degree between the start and target angles (spins)
};

// Creates and advances every tween of the engine (frame step 5). Tweens whose target
// object is destroyed stop silently from the next advance on, without completing; tweens
// made without a target never stop for that reason.
class TweenService {
  public:
    explicit TweenService(Random& random) : random_(random) {}
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;
    ~TweenService();

    Tween& move(Transform& target, Vec3 world_position, float duration);
    Tween& localMove(Transform& target, Vec3 local_position, float duration);
    Tween& localMoveY(Transform& target, float local_y, float duration);
    Tween& localMoveZ(Transform& target, float local_z, float duration);
    // Euler angles in degrees.
    Tween& rotate(Transform& target, Vec3 world_euler, float duration,
                  RotateMode mode = RotateMode::Shortest);
    Tween& localRotate(Transform& target, Vec3 local_euler, float duration,
                       RotateMode mode = RotateMode::Shortest);
    Tween& scale(Transform& target, Vec3 local_scale, float duration);
    // Random offsets around the start value, `vibrato` changes of direction per second;
    // `randomness` (degrees, 0..180) is how far each new direction may turn away from the
    // reverse of the last: 0 swings straight back and forth. Ends back at the start value.
    Tween& shakePosition(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fade_out = true);
    Tween& shakeRotation(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fade_out = true);
    Tween& shakeScale(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool fade_out = true);
    // Moves to the world position along `jumps` arcs of height `power`.
    Tween& jump(Transform& target, Vec3 world_position, float power, int jumps, float duration);
    Tween& localJump(Transform& target, Vec3 local_position, float power, int jumps,
                     float duration);
    Tween& fade(Graphic& target, float alpha, float duration);
    // Any float, read once at the start and written every frame.
    Tween& to(GameObject* target, std::function<float()> get, std::function<void(float)> set,
              float end, float duration);
    // Calls back after `delay` seconds.
    Tween& delayedCall(float delay, std::function<void()> callback, GameObject* target = nullptr);
    Sequence& sequence(GameObject* target = nullptr);

    // Kills every tween (and sequence) whose target is `object`; with `complete` they jump
    // to their end values and fire their completion callbacks first. Returns how many.
    int kill(const GameObject& object, bool complete = false);
    int killAll(bool complete = false);
    bool isTweening(const GameObject& object) const;
    size_t activeCount() const;

    void advance(float dt);

  private:
    friend class Sequence;
    Tween& add(std::unique_ptr<Tween> tween);
    // Takes a free-running tween out of the service, for a sequence.
    std::unique_ptr<Tween> adopt(Tween& tween);
    // Stops every running top-level tween that `match` accepts; returns how many.
    int killWhere(const std::function<bool(const Tween&)>& match, bool complete);
    size_t countLive(const std::function<bool(const Tween&)>& match) const;
    // Keeps the lists still while callbacks run inside a pass over them; the last pass to
    // end drops finished tweens and lets the new ones run.
    struct Pass;
    void endPass();

    Random& random_;
    std::vector<std::unique_ptr<Tween>> active_;
    std::vector<std::unique_ptr<Tween>> added_;  // created during a pass, run from the next
    int passes_ = 0;  // open passes over active_ (callbacks may nest them)
};

}  // namespace platform

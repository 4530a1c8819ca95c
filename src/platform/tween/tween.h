#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/weak_ref.h"
#include "platform/tween/ease.h"

namespace platform {

class GameObject;
class TweenService;

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every second loop runs backwards
};

// One running value animation. The service owns it; the reference a factory returns is for
// configuring it at once (chained setters), not for keeping: it dangles once the tween is
// complete or killed. Start values are captured when the tween begins, after its delay.
class Tween {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease, float parameter = -1.0f);
    // loops < 0 loops forever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& onComplete(std::function<void()> callback);

    float delay() const { return delay_; }
    float duration() const { return duration_; }
    int loops() const { return loops_; }
    // Delay plus every loop; negative when it loops forever.
    float fullDuration() const;
    GameObject* target() const { return target_.get(); }
    bool hasTarget(const GameObject& object) const;
    bool isComplete() const { return complete_; }
    bool isKilled() const { return killed_; }

  protected:
    Tween(GameObject* target, float duration);

    // Records the start values (called once, when the tween first runs past its delay).
    virtual void capture() {}
    // Applies eased progress (0 = start value, 1 = end value; may overshoot). `linear` is
    // the same progress before easing, for motions with parts of their own (jump arcs).
    virtual void apply(float /*eased*/, float /*linear*/) {}

  private:
    friend class TweenService;
    friend class Sequence;

    // Top level: advances by dt, then finishes a completion requested meanwhile.
    void advance(float dt);
    // Puts the tween at time `t` since it began (delay included), firing what it passes and,
    // once a finite tween reaches its end, onComplete.
    void seek(double t);
    // Jumps to the end (of the current loop when looping forever) and completes.
    void finish();
    // Shows progress `linear` of loop `loop` (linear already runs backwards on yoyo loops).
    virtual void render(int loop, float linear);
    // Makes the tween ready to run again inside a looping sequence; with `to_start` it also
    // shows its start value again.
    virtual void rearm(bool to_start);
    void fireComplete();
    bool targetGone() const;
    bool live() const { return !complete_ && !killed_ && !targetGone(); }

    WeakRef<GameObject> target_;
    bool had_target_ = false;
    float duration_;
    float delay_ = 0;
    Ease ease_ = kDefaultEase;
    float ease_parameter_ = -1.0f;
    int loops_ = 1;
    LoopType loop_type_ = LoopType::Restart;
    std::function<void()> on_complete_;
    double elapsed_ = 0;
    bool captured_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool running_ = false;           // inside its own advance or finish
    bool finish_requested_ = false;  // killed with completion while running
};

// A timeline of tweens, intervals and callbacks that itself runs like one tween.
class Sequence : public Tween {
  public:
    // Places the tween after everything appended so far. The service hands the tween over
    // to this sequence; it no longer runs on its own.
    Sequence& append(Tween& tween);
    // Starts the tween together with the last appended one.
    Sequence& join(Tween& tween);
    Sequence& insert(float at, Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);

  private:
    friend class TweenService;
    Sequence(TweenService& service, GameObject* target);

    void render(int loop, float linear) override;
    void rearm(bool to_start) override;
    void place(float at, Tween& tween);
    // Moves the timeline from position_ to `to`, in either direction; callbacks fire as the
    // loop's own direction passes them, once per loop.
    void playTo(float to, bool backward_loop);

    struct Item {
        float start;
        float span;                    // delay plus loops of the tween (one when endless)
        std::unique_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;  // the callback ran during the current loop
    };
    TweenService& service_;
    std::vector<Item> items_;  // ordered by start; equal starts keep their order of adding
    float last_start_ = 0;
    float position_ = 0;  // sequence-local time reached so far
    int loop_ = 0;        // loop position_ belongs to
};

}  // namespace platform

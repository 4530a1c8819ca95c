#include "platform/tween/tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_service.h"

namespace platform {
namespace {

// Frame times add up in floating point: a point in time reached to within this margin counts
// as reached, so a tween lasting a whole number of frames ends on the frame one expects.
constexpr double kTimeTolerance = 1e-5;

// A failing callback is logged and the tweens play on, like a failing behaviour.
void invoke(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        log::error(std::string("tween callback failed: ") + e.what());
    } catch (...) {
        log::error("tween callback failed");
    }
}

// Index of the loop that local time `local` (past the delay) falls in; a time on a boundary
// belongs to the loop it ends.
double loopAt(double local, float duration) {
    if (duration <= 0 || local <= kTimeTolerance) return 0;
    return std::max(0.0, std::ceil((local - kTimeTolerance) / duration) - 1);
}

}  // namespace

Tween::Tween(GameObject* target, float duration)
    : had_target_(target != nullptr), duration_(std::max(0.0f, duration)) {
    if (target) target_ = target->weak();
}

Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setEase(Ease ease, float parameter) {
    ease_ = ease;
    ease_parameter_ = parameter;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loop_type_ = type;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    on_complete_ = std::move(callback);
    return *this;
}

float Tween::fullDuration() const {
    return loops_ < 0 ? -1.0f : delay_ + duration_ * static_cast<float>(loops_);
}

bool Tween::hasTarget(const GameObject& object) const {
    return target_.get() == &object;
}

bool Tween::targetGone() const {
    if (!had_target_) return false;
    const GameObject* object = target_.get();
    return !object || object->destroyed();
}

void Tween::advance(float dt) {
    if (!live()) return;
    elapsed_ += dt;
    running_ = true;
    seek(elapsed_);
    running_ = false;
    if (finish_requested_) {
        finish_requested_ = false;
        finish();
        killed_ = true;
    }
}

void Tween::seek(double t) {
    if (targetGone()) return;
    const double local = t - delay_;
    if (local < -kTimeTolerance) {
        // Played backwards inside a sequence, a tween rests on its start value.
        if (captured_) render(0, 0);
        return;
    }
    if (!captured_) {
        captured_ = true;
        capture();
    }
    const bool endless = loops_ < 0;
    const bool at_end =
        !endless && local >= static_cast<double>(duration_) * loops_ - kTimeTolerance;
    double loop = 0;
    float progress = 1;
    if (at_end) {
        loop = loops_ - 1;
    } else if (duration_ > 0) {
        loop = loopAt(local, duration_);
        progress = static_cast<float>(std::clamp((local - loop * duration_) / duration_, 0.0, 1.0));
    }
    const bool backward = loop_type_ == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
    render(static_cast<int>(std::min(loop, static_cast<double>(INT_MAX))),
           backward ? 1 - progress : progress);
    if (at_end && !complete_ && !killed_ && !targetGone()) fireComplete();
}

void Tween::finish() {
    if (!live()) return;
    double end = fullDuration();
    if (loops_ < 0) end = delay_ + duration_ * (loopAt(elapsed_ - delay_, duration_) + 1);
    running_ = true;
    seek(end);
    running_ = false;
    // An endless tween has no end of its own to fire at.
    if (!complete_ && !killed_ && !targetGone()) fireComplete();
}

void Tween::render(int /*loop*/, float linear) {
    apply(evaluateEase(ease_, linear, ease_parameter_), linear);
}

void Tween::rearm(bool to_start) {
    complete_ = false;
    if (to_start && captured_ && !targetGone()) render(0, 0);
}

void Tween::fireComplete() {
    complete_ = true;
    if (on_complete_) invoke(on_complete_);
}

Sequence::Sequence(TweenService& service, GameObject* target)
    : Tween(target, 0), service_(service) {
    // A timeline keeps the pace of its parts unless told otherwise.
    ease_ = Ease::Linear;
}

Sequence& Sequence::append(Tween& tween) {
    last_start_ = duration_;
    place(last_start_, tween);
    return *this;
}

Sequence& Sequence::join(Tween& tween) {
    place(last_start_, tween);
    return *this;
}

Sequence& Sequence::insert(float at, Tween& tween) {
    place(std::max(0.0f, at), tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    // Nothing starts after the end, so the end of the list is the callback's place in time.
    items_.push_back(Item{duration_, 0, nullptr, std::move(callback)});
    return *this;
}

void Sequence::place(float at, Tween& tween) {
    if (&tween == this) throw std::logic_error("a sequence cannot contain itself");
    std::unique_ptr<Tween> owned = service_.adopt(tween);
    const float loops = static_cast<float>(owned->loops_ < 0 ? 1 : owned->loops_);
    const float span = owned->delay_ + owned->duration_ * loops;
    auto after = std::upper_bound(items_.begin(), items_.end(), at,
                                  [](float t, const Item& item) { return t < item.start; });
    items_.insert(after, Item{at, span, std::move(owned), {}});
    duration_ = std::max(duration_, at + span);
}

void Sequence::render(int loop, float linear) {
    const bool restart = loop_type_ == LoopType::Restart;
    // Inside a parent played backwards the loops come back down; nothing to close then.
    loop_ = std::min(loop_, loop);
    while (loop_ < loop) {
        // Close the loop in progress (a backward loop closes at 0), then open the next one.
        playTo(loop_ % 2 == 1 && !restart ? 0 : duration_, loop_ % 2 == 1 && !restart);
        if (killed_ || targetGone()) return;
        ++loop_;
        for (size_t i = items_.size(); i-- > 0;) {
            items_[i].fired = false;
            if (items_[i].tween) items_[i].tween->rearm(restart);
        }
        if (restart) position_ = 0;
    }
    const float eased = evaluateEase(ease_, linear, ease_parameter_);
    playTo(std::clamp(eased, 0.0f, 1.0f) * duration_, loop % 2 == 1 && !restart);
}

void Sequence::rearm(bool to_start) {
    complete_ = false;
    for (size_t i = items_.size(); i-- > 0;) {
        items_[i].fired = false;
        if (items_[i].tween) items_[i].tween->rearm(to_start);
    }
    if (to_start) {
        position_ = 0;
        loop_ = 0;
    }
}

void Sequence::playTo(float to, bool backward_loop) {
    const float from = position_;
    position_ = to;
    const bool forward = to >= from;
    const float low = std::min(from, to), high = std::max(from, to);
    // Callbacks may add items; indices stay valid, references would not.
    const size_t count = items_.size();
    for (size_t k = 0; k < count; ++k) {
        if (killed_ || targetGone()) return;
        const size_t i = forward ? k : count - 1 - k;
        const float start = items_[i].start;
        if (!items_[i].tween) {
            const bool passed =
                backward_loop ? start >= to - kTimeTolerance : start <= to + kTimeTolerance;
            if (items_[i].fired || !passed) continue;
            items_[i].fired = true;
            const std::function<void()> callback = items_[i].callback;
            if (callback) invoke(callback);
            continue;
        }
        const float span = items_[i].span;
        Tween& child = *items_[i].tween;
        // A part that has ended keeps its end value until the timeline turns back over it.
        if ((forward && child.complete_) || high < start - kTimeTolerance ||
            low > start + span + kTimeTolerance)
            continue;
        child.seek(std::clamp(to - start, 0.0f, span));
        if (!forward && to - start < span - kTimeTolerance) child.complete_ = false;
    }
}

}  // namespace platform

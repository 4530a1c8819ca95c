/*
 * Feeds queued finger states to the engine's input, taking one from the queue at each poll with a
 * physics step due.
 */
#include "platform/input/script_touch_source.h"

#include "platform/loop/engine.h"

namespace platform {

ScriptTouchSource::ScriptTouchSource(Engine& engine) : engine_(engine) {
    engine_.setInputSource(this);
}

ScriptTouchSource::~ScriptTouchSource() {
    // Another source may have been attached since; it must stay attached.
    if (engine_.inputSource() == this) engine_.setInputSource(nullptr);
}

void ScriptTouchSource::poll() {
    if (!engine_.fixedStepDue()) return;
    TouchState previous = current_;
    if (!queue_.empty()) {
        current_ = queue_.front();
        queue_.pop_front();
    } else if (current_.phase == TouchPhase::Ended || current_.phase == TouchPhase::Canceled) {
        current_.present = false;
    } else {
        current_.phase = TouchPhase::Stationary;
    }
    if (!current_.present) {
        engine_.input().setTouches({});
        return;
    }
    // A finger that has just appeared has no earlier position, so its delta is zero; moving from
    // (10, 20) to (15, 18) gives (5, -2).
    Vec2 delta = previous.present ? current_.position - previous.position : Vec2{};
    engine_.input().setTouches({Touch{0, current_.position, delta, current_.phase}});
}

}  // namespace platform

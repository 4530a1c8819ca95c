/*
 * Gathers press, move and release events into a list of fingers, which step() turns into touches.
 * Between steps, events only overwrite a finger's position or mark it released; entries leave the
 * list in step(), once their end has been reported. One id can thus be listed twice, released and
 * pressed again, so lookups skip released entries.
 */
#include "platform/input/touch_tracker.h"

namespace platform {

TouchTracker::Finger* TouchTracker::live(int finger_id) {
    for (Finger& f : fingers_)
        if (f.id == finger_id && !f.released) return &f;
    return nullptr;
}

bool TouchTracker::down(int finger_id) const {
    for (const Finger& f : fingers_)
        if (f.id == finger_id && !f.released) return true;
    return false;
}

void TouchTracker::press(int finger_id, Vec2 position) {
    if (Finger* f = live(finger_id)) {
        // A press we never saw lifted: carry on with the same finger.
        f->position = position;
        return;
    }
    fingers_.push_back({finger_id, position, position});
}

void TouchTracker::move(int finger_id, Vec2 position) {
    if (Finger* f = live(finger_id)) f->position = position;
}

void TouchTracker::release(int finger_id, Vec2 position) {
    if (Finger* f = live(finger_id)) {
        f->position = position;
        f->released = true;
    }
}

std::vector<Touch> TouchTracker::step() {
    std::vector<Touch> touches;
    std::vector<Finger> kept;
    for (Finger& f : fingers_) {
        if (!f.began_seen) {
            // Down where it went down; the way since then shows on the next step.
            touches.push_back({f.id, f.reported, {}, TouchPhase::Began});
            f.began_seen = true;
            // Kept even when already released, so a quick tap gives Began now and Ended on the
            // next step.
            kept.push_back(f);
            continue;
        }
        // Pressed at (10, 10) and moved to (14, 10) before the first step: Began at (10, 10), then
        // Moved with delta (4, 0).
        Vec2 delta = f.position - f.reported;
        TouchPhase phase = f.released            ? TouchPhase::Ended
                           : delta == Vec2{0, 0} ? TouchPhase::Stationary
                                                 : TouchPhase::Moved;
        touches.push_back({f.id, f.position, delta, phase});
        f.reported = f.position;
        if (!f.released) kept.push_back(f);
    }
    fingers_ = std::move(kept);
    return touches;
}

}  // namespace platform

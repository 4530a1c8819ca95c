#pragma once

#include <deque>

#include "platform/input/touch.h"
#include "platform/loop/systems.h"

namespace platform {

class Engine;

// The finger of one physics step: down or not, where, and in which phase.
struct TouchState {
    bool present = false;
    Vec2 position;  // screen pixels
    TouchPhase phase = TouchPhase::Began;
};

// A scripted finger for headless runs: one queued state per physics step. A frame that runs
// no physics step keeps the current touch, so every state is seen by exactly one step (at
// 60 frames per second no frame runs two). With the queue empty the finger rests where it
// is (stationary), or is gone after an ended or cancelled state.
// Attaches itself as the engine's input source and detaches when destroyed.
class ScriptTouchSource final : public InputSystem {
  public:
    explicit ScriptTouchSource(Engine& engine);
    ScriptTouchSource(const ScriptTouchSource&) = delete;
    ScriptTouchSource& operator=(const ScriptTouchSource&) = delete;
    ~ScriptTouchSource() override;

    void push(TouchState state) { queue_.push_back(state); }
    size_t pending() const { return queue_.size(); }
    void clear() { queue_.clear(); }

    void poll() override;

  private:
    Engine& engine_;
    std::deque<TouchState> queue_;
    TouchState current_;
};

}  // namespace platform

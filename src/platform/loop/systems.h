#pragma once

namespace platform {

class Scene;

// The engine's pluggable systems. The frame loop calls them at their place in the frame;
// without one the engine runs headless and skips that step.

class InputSystem {
  public:
    virtual ~InputSystem() = default;
    // Frame step 1: take the platform's events and update the touches.
    virtual void poll() = 0;
};

class PhysicsSystem {
  public:
    virtual ~PhysicsSystem() = default;
    // One fixed step: advance the world by dt, then deliver contact and trigger callbacks.
    virtual void step(float dt) = 0;
};

class RenderSystem {
  public:
    virtual ~RenderSystem() = default;
    virtual void render(Scene& scene) = 0;
};

// A service whose work finishes off the main thread (HTTP replies) hands the results to the
// game here, once per frame right after the input step, so the game sees them in this
// frame's updates and routines.
class FrameHook {
  public:
    virtual ~FrameHook() = default;
    virtual void onFrame() = 0;
};

}  // namespace platform

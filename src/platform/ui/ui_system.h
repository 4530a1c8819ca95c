#pragma once

#include <optional>
#include <vector>

#include "platform/input/touch.h"
#include "platform/math/vec.h"
#include "platform/render/look.h"
#include "platform/render/painter.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprites.h"

namespace platform {

class Scene;

// Draws the active canvases and routes touches to their widgets. It reads the touches on
// physics steps, as the board does, and must be created before anything else that reads
// them: a touch that begins on a widget that takes touches (a button, an interactable
// slider, a scroll view, a raycast-target image) is claimed before the board sees it.
class UiSystem : public Behaviour {
  public:
    // Canvas pixels one notch of the mouse wheel scrolls.
    static constexpr float kWheelStep = 60;

    Sprites& sprites() { return sprites_; }
    const Sprites& sprites() const { return sprites_; }
    // The look painters that draw the screens' skeletal figures.
    Looks& looks() { return looks_; }
    const Looks& looks() const { return looks_; }

    void fixedUpdate() override;
    // Every active canvas onto the painter, scaled into its size, in drawing order. Whatever
    // lies under a widget that paints the whole picture opaquely is left out.
    void draw(Painter& painter) const;
    // Whether the canvases paint every pixel of a picture of `size` opaquely: a plain
    // opaque fill, a canvas or a canvas's child, covers all of it.
    bool coversScreen(Vec2 size) const;

    // Root objects carrying an active canvas, in drawing order.
    std::vector<GameObject*> canvases() const;
    // The topmost widget taking a touch at a touch position (screen pixels, origin bottom
    // left) on a screen of the engine's size; null over empty screen.
    GameObject* hitTest(Vec2 touch_position) const;
    // Where a widget lies on its canvas, and how that canvas fits the engine's screen; false
    // for an object under no canvas.
    bool locate(const GameObject& object, UiNode& node, CanvasScale& scale) const;
    // The touch position (screen pixels, origin bottom left) of a widget's middle, where a
    // finger tapping it lands; none for an object under no canvas.
    std::optional<Vec2> touchPointOf(const GameObject& widget) const;
    // Moves a scroll view's content back to its start (top, left).
    void scrollToStart(GameObject& view) const;

  private:
    struct Press {
        int finger = 0;
        WeakRef<GameObject> button;
        WeakRef<GameObject> slider;
        WeakRef<GameObject> scroll;
        Vec2 start, last;  // canvas pixels
        bool scrolling = false;
    };

    void begin(const Touch& touch);
    // False once the press is over.
    bool follow(Press& press, const Touch& touch);
    void release(Press& press, bool click);
    Vec2 canvasPoint(const GameObject& object, Vec2 touch_position) const;
    void scrollBy(GameObject& view, Vec2 delta) const;
    // The topmost cover of a picture of `size` among `roots`: the canvas's index and the
    // index of its child (the canvas itself when `child` is none).
    struct Cover {
        size_t canvas = 0;
        std::optional<size_t> child;
    };
    std::optional<Cover> topCover(const std::vector<GameObject*>& roots, Vec2 size) const;

    Sprites sprites_;
    Looks looks_;
    std::vector<Press> presses_;
};

// The screens' overlay for the scene renderer: what the scene's UI system draws.
void drawCanvases(Painter& painter, Scene& scene);
// Whether the scene's canvases cover a picture of `size` (UiSystem::coversScreen); false
// without a UI system.
bool canvasesCoverScreen(const Scene& scene, Vec2 size);

}  // namespace platform

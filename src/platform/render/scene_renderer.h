#pragma once

#include <functional>

#include "platform/loop/systems.h"
#include "platform/render/look.h"
#include "platform/render/painter.h"
#include "platform/render/render_target.h"

namespace platform {

class Camera;
class LineRenderer;
class Scene;

// Frame step 7: the board as the active camera sees it, then whatever the overlay draws on
// top (the screens). Renderers of active objects are drawn in sorting order, lower objects
// first within one order, each through the look its material names; a renderer whose look
// is not registered draws nothing. Lines are drawn as thick round-jointed polylines.
// Renderers marked still that are drawn first (the board under everything) are kept as one
// picture by painters that keep layers, and drawn again only when one of them, its pose or
// material, the camera or the picture's size changes.
class SceneRenderer final : public RenderSystem {
  public:
    // A soft green-grey, like a play mat, wherever nothing else is drawn.
    static constexpr Color kClearColor = Color::rgb(176, 196, 170);

    using Overlay = std::function<void(Painter&, Scene&)>;
    // Asked before the board is drawn: true when the overlay will paint every pixel of a
    // picture of that size opaquely, so that nothing under it needs drawing.
    using Cover = std::function<bool(const Scene&, Vec2 size)>;

    explicit SceneRenderer(RenderTarget& target) : target_(target) {}

    Looks& looks() { return looks_; }
    const Looks& looks() const { return looks_; }
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }
    void setCover(Cover cover) { cover_ = std::move(cover); }

    void render(Scene& scene) override;
    // The world and the overlay onto `painter`, without starting or showing a frame.
    void draw(Scene& scene, Painter& painter) const;

  private:
    void drawLine(Painter& painter, const Camera& camera, const LineRenderer& line) const;

    RenderTarget& target_;
    Looks looks_;
    Overlay overlay_;
    Cover cover_;
};

// The camera the board is seen through: the first enabled camera on an active object.
const Camera* findActiveCamera(const Scene& scene);

}  // namespace platform

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "scene/looks/looks.h"

namespace game::scene {

// What look tests draw with: a painter that keeps every triangle, and the board camera.

// Keeps every triangle a look sends, with its colour.
class RecordingPainter : public platform::Painter {
  public:
    using Color = platform::Color;
    using Vec2 = platform::Vec2;

    Vec2 size() const override { return {540, 960}; }
    void fillTriangles(std::span<const Vec2> vertices, Color color) override {
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        colours_.insert(colours_.end(), vertices.size(), color);
        calls_.push_back(vertices.size());
    }
    void drawText(std::string_view, Vec2, float, Color, platform::TextAlign) override {}
    Vec2 measureText(std::string_view, float) override { return {}; }
    void pushClip(platform::Rect) override {}
    void popClip() override {}

    size_t triangles() const { return vertices_.size() / 3; }
    const std::vector<Vec2>& vertices() const { return vertices_; }
    // How many vertices each call sent, in order.
    const std::vector<size_t>& calls() const { return calls_; }
    bool sameDrawing(const RecordingPainter& other) const {
        return vertices_ == other.vertices_ && colours_ == other.colours_;
    }

  private:
    std::vector<Vec2> vertices_;
    std::vector<Color> colours_;
    std::vector<size_t> calls_;
};

// The board camera as the game scene sets it up: high above the middle, looking down.
inline platform::Camera& addBoardCamera(platform::Scene& scene) {
    platform::GameObject& cam = scene.createObject("MainCam");
    cam.transform().setLocalPosition({0, 16, 0});
    cam.transform().setLocalEulerAngles({90, 0, 0});
    return cam.addComponent<platform::Camera>();
}

// Draws every shown renderer of `root` and its children through the game's looks.
inline void paintShown(RecordingPainter& painter, platform::GameObject& root,
                       const platform::Camera& camera, float time = 0) {
    static const platform::Looks looks = [] {
        platform::Looks all;
        registerLooks(all);
        return all;
    }();
    for (auto* r : root.getComponentsInChildren<platform::Renderer>()) {
        if (!r->enabled() || !r->material) continue;
        const auto& m = *r->material;
        if (const auto* look = looks.find(m.main_texture.empty() ? m.name : m.main_texture))
            (*look)(platform::LookContext{painter, &camera, painter.size(), r->gameObject(), r,
                                          m.color, time});
    }
}

// The screen pixel (origin top left) the camera shows a world point at.
inline platform::Vec2 pixelOf(const platform::Camera& camera, platform::Vec3 world) {
    platform::Vec3 s = camera.worldToScreenPoint(world, {540, 960});
    return {s.x, 960 - s.y};
}

}  // namespace game::scene

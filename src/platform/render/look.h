#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/math/vec.h"
#include "platform/render/color.h"
#include "platform/render/painter.h"

namespace platform {

class Camera;
class GameObject;
class Renderer;

// Where a look lands when no camera sees it: on a screen widget the object's local x runs
// right and its forward (local z) up the screen, from `origin`, with no perspective.
struct FlatPlacement {
    Vec2 origin;       // the screen pixel of the object's local origin
    float pixels = 0;  // pixels one local unit spans
};

// What a look painter is given for one object in one frame.
struct LookContext {
    Painter& painter;
    const Camera* camera;  // null on a screen widget, which places the look by `flat`
    Vec2 screen_size;
    const GameObject& object;
    const Renderer* renderer;  // null on a screen widget
    Color color;               // the renderer's material colour, or the widget's tint
    float time;                // seconds since start, for looks that move by themselves
    FlatPlacement flat{};

    // The screen pixel (origin top left) of a point given in the object's local space.
    Vec2 toScreen(Vec3 local) const;
    // How many pixels one world unit covers on the board plane at the object.
    float pixelsPerUnit() const;
};

using LookPainter = std::function<void(const LookContext&)>;

// Procedural art by name. A renderer's material names its look (its main texture, or the
// material's own name when it has none); the scene registers a painter for each name.
class Looks {
  public:
    void add(std::string name, LookPainter painter) {
        looks_[std::move(name)] = std::move(painter);
    }
    const LookPainter* find(const std::string& name) const {
        auto it = looks_.find(name);
        return it == looks_.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<std::string, LookPainter> looks_;
};

}  // namespace platform

#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/render/color.h"
#include "platform/render/painter.h"

namespace platform {

// Draws one sprite into a rectangle of painter pixels (origin top left), tinted.
using SpritePainter = std::function<void(Painter&, Rect, Color)>;

// Procedural screen pictures by name; the scene registers a painter for each name.
class Sprites {
  public:
    void add(std::string name, SpritePainter painter) {
        sprites_[std::move(name)] = std::move(painter);
    }
    const SpritePainter* find(const std::string& name) const {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<std::string, SpritePainter> sprites_;
};

}  // namespace platform

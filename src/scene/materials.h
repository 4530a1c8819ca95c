#pragma once

#include <string_view>

#include "platform/render/material.h"

namespace game::scene {

// The game's materials, made once and shared by every object that uses them. An unknown
// name gives the plain white material.
const platform::Material& material(std::string_view name);
// The material of that name, or null when there is none.
const platform::Material* findMaterial(std::string_view name);

}  // namespace game::scene

#pragma once

#include <functional>
#include <string>

namespace platform {

class GameObject;

// A named builder of an object tree, the engine's prefab. `build` receives the fresh root
// object (already named after the template) and adds its components and children.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform

#pragma once

#include <memory>
#include <string>

#include "game_assembly.h"
#include "platform/input/script_touch_source.h"

namespace app {

// The game without a window, fingered by a script: what the tools and end-to-end runs use.
class HeadlessGame final : public GameAssembly {
  public:
    // Stops with a message naming the path when a level file or the store cannot be used.
    static std::unique_ptr<HeadlessGame> start(
        const GameOptions& options,
        const std::function<void(platform::KeyValueStore&)>& prepareStore, std::string* error);

    platform::ScriptTouchSource& touches() { return *touches_; }

  private:
    HeadlessGame() = default;
    platform::ScriptTouchSource* touches_ = nullptr;
};

// Sets the saved counters so that `mode` plays its 0-based `level` next (the second mode
// also needs the normal mode open).
void setLevelCounters(platform::KeyValueStore& store, int mode, int level);

}  // namespace app

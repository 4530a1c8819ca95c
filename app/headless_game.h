#pragma once

#include <memory>
#include <string>

#include "platform/input/script_touch_source.h"
#include "scene/game_assembly.h"

namespace app {

using game::scene::GameAssembly;
using game::scene::GameOptions;

// The game without a window, fingered by a script: what the tools and end-to-end runs use.
class HeadlessGame final : public GameAssembly {
  public:
    // Stops with a message naming the path when a level file or the store cannot be used.
    static std::unique_ptr<HeadlessGame> start(
        const GameOptions& options,
        const std::function<void(platform::KeyValueStore&)>& prepareStore, std::string* error);

    platform::ScriptTouchSource& touches() { return *touches_; }
    // Puts away the windows a level load may open over the board (the reward suggestion,
    // the announcements), as a player would before drawing.
    void closeLoadWindows();

  private:
    HeadlessGame() = default;
    platform::ScriptTouchSource* touches_ = nullptr;
};

// What a tool must report as its failure once the run is over: how many reads and writes
// of the store failed, and the last of them. Empty when every one worked.
std::string storeTrouble(const platform::KeyValueStore& store);
// Prints the trouble, if any, and returns the tool's exit status: 1 with trouble, else 0.
int exitStatusFor(const std::string& store_trouble);

// Sets the saved counters so that `mode` plays its 0-based `level` next (the second mode
// also needs the normal mode open).
void setLevelCounters(platform::KeyValueStore& store, int mode, int level);

}  // namespace app

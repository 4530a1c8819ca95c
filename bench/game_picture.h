#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace platform {
class Scene;
class SceneRenderer;
}  // namespace platform

namespace bench {

// Sets a renderer up to draw the game as the shot tool's pictures show it: the game's looks,
// with the screens drawn over the scene.
void drawLikeTheGame(platform::SceneRenderer& renderer);

// The triangles one frame of the scene draws.
std::size_t trianglesDrawn(platform::SceneRenderer& renderer, platform::Scene& scene);

// Sets the "triangles" and "texts" counters to what one frame of the scene draws.
void countWhatIsDrawn(benchmark::State& state, platform::SceneRenderer& renderer,
                      platform::Scene& scene);

}  // namespace bench

/*
 * Sets a renderer up with the game's looks and canvases, then counts what a scene draws by sending
 * one draw through that same renderer into a NullPainter.
 */
#include "game_picture.h"

#include "platform/render/null_painter.h"
#include "platform/render/scene_renderer.h"
#include "platform/ui/ui_system.h"
#include "scene/looks/looks.h"

namespace bench {

void drawLikeTheGame(platform::SceneRenderer& renderer) {
    game::scene::registerLooks(renderer.looks());
    renderer.setOverlay(platform::drawCanvases);
}

std::size_t trianglesDrawn(platform::SceneRenderer& renderer, platform::Scene& scene) {
    platform::NullPainter count;
    renderer.draw(scene, count);
    return count.triangles();
}

// Performs a whole extra draw, so call it outside the timed loop, after drawLikeTheGame.
void countWhatIsDrawn(benchmark::State& state, platform::SceneRenderer& renderer,
                      platform::Scene& scene) {
    platform::NullPainter count;
    renderer.draw(scene, count);
    state.counters["triangles"] = static_cast<double>(count.triangles());
    state.counters["texts"] = static_cast<double>(count.texts());
}

}  // namespace bench

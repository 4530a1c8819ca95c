/*
 * Starts a headless game on a store that already holds the wanted minigame progress, then steps
 * frames until a map's picture can be tapped. Drawing builds on the visit and adds one rendered
 * frame. Tapping needs a game that was brought into a map first, because it takes the current map
 * and rank from the shared minigame instance. The found or missed report comes from comparing rank
 * and coins before and after the touch.
 */
#include "minigame_visit.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/item_codes.h"
#include "core/minigame_progress.h"
#include "core/store_keys.h"
#include "level/control_level.h"
#include "platform/ui/canvas.h"
#include "screens/minigame.h"

namespace app {

namespace {

// Seconds from the tap on a map's button until its picture has faded in: the slide, the
// guide's hello and walk down, the fade, and a little over.
constexpr int kEnterFrames = 8 * 60;
// Run after searching() first turns true; at the 60 frames a second used above, this is a little
// over one second.
constexpr int kFadeFrames = 62;

void prepareVisit(platform::KeyValueStore& store, MinigameVisit visit) {
    if (visit.map < 0) return;
    // One entry per map, where kRanks stands for cleared. Map 2 at rank 1 gives kRanks, kRanks, 1,
    // then zeros. The map index must already be below the table size, which visitMinigame checks.
    std::vector<std::int32_t> progress(game::Minigame::kMapOutfits.size(), 0);
    for (int i = 0; i < visit.map; ++i) progress[static_cast<size_t>(i)] = game::Minigame::kRanks;
    progress[static_cast<size_t>(visit.map)] = visit.rank;
    store.setString(game::keys::minigame_complete, game::writeMinigameProgress(progress));
    std::vector<std::string> owned =
        game::readItemList(store.getString(game::keys::my_baby, game::keys::my_items_absent));
    const int outfit = game::Minigame::kMapOutfits[static_cast<size_t>(visit.map)];
    // Drops earlier entries for this outfit so that the one appended below is its only one. Codes
    // that do not parse are kept.
    std::erase_if(owned, [&](const std::string& code) {
        auto item = game::parseItemCode(code);
        return item && item->id == outfit;
    });
    owned.push_back(game::formatItemCode({outfit, 2}));
    store.setString(game::keys::my_baby, game::writeItemList(owned));
}

// Uses the same writer as prepareVisit, so the reported progress has the form of the stored text.
std::string progressText(const game::Minigame& mg) {
    return game::writeMinigameProgress(mg.check_lvl_complete);
}

}  // namespace

std::unique_ptr<HeadlessGame> visitMinigame(const GameOptions& options, MinigameVisit visit,
                                            std::string* error) {
    // The size is cast to int because a map of -1, the map list, would turn into a huge unsigned
    // number and be refused. The rank is checked even for the list.
    if (visit.map >= static_cast<int>(game::Minigame::kMapOutfits.size()) || visit.rank < 0 ||
        visit.rank >= game::Minigame::kRanks) {
        if (error)
            *error = "no map " + std::to_string(visit.map) + " rank " + std::to_string(visit.rank) +
                     " in the minigame";
        return nullptr;
    }
    auto game = HeadlessGame::start(
        options, [&](platform::KeyValueStore& store) { prepareVisit(store, visit); }, error);
    if (!game) return nullptr;
    game::Minigame* mg = game::Minigame::Instants;
    if (!mg) {
        if (error) *error = "the game has no minigame";
        return nullptr;
    }
    mg->OpenMinigame();
    game->engine().runFrame(platform::Engine::kHeadlessFrameTime);
    if (visit.map < 0) return game;
    mg->onTouchItemLobby(visit.map);
    // Gives up after 480 frames; returning null then also destroys the game.
    if (!game->engine().runUntil([&] { return mg->searching(); }, kEnterFrames)) {
        if (error) *error = "map " + std::to_string(visit.map) + " did not open";
        return nullptr;
    }
    game->engine().runFrames(kFadeFrames);
    return game;
}

std::unique_ptr<HeadlessGame> drawMinigame(const GameOptions& options, MinigameVisit visit,
                                           platform::RenderTarget& target, std::string* error) {
    auto game = visitMinigame(options, visit, error);
    if (!game) return nullptr;
    // Attached after the visit, so the frames spent entering the map are not drawn into the
    // target.
    game->drawTo(target);
    game->engine().runFrame(platform::Engine::kHeadlessFrameTime);
    return game;
}

// Splits at the first comma, so "1,2,3" fails on "2,3". The far edges count as inside: "540,960"
// is accepted and "541,0" is not.
std::optional<platform::Vec2> parsePicturePoint(std::string_view text) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<float> {
        float v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // Written as a negated comparison so that "nan", which from_chars accepts, is refused
        // along with negative numbers.
        if (ec != std::errc{} || end != s.data() + s.size() || !(v >= 0)) return std::nullopt;
        return v;
    };
    auto x = number(text.substr(0, comma));
    auto y = number(text.substr(comma + 1));
    if (!x || !y || *x > platform::Canvas::kReferenceSize.x ||
        *y > platform::Canvas::kReferenceSize.y)
        return std::nullopt;
    return platform::Vec2{*x, *y};
}

std::string tapMinigame(HeadlessGame& game, platform::Vec2 point) {
    game::Minigame& mg = *game::Minigame::Instants;
    game::Control_level* level = game::Control_level::Instance;
    // Coins, map and rank are copied before the touch, since a find changes them and the report
    // names the old ones.
    const int coins = level ? level->cur_coin : 0;
    const int map = mg.lvl_join, rank = mg.lvl_ingame;
    platform::Engine& engine = game.engine();
    auto fit = platform::CanvasScale::fit(platform::Canvas::kReferenceSize, engine.screenSize());
    platform::Vec2 painter = {fit.offset.x + point.x * fit.scale,
                              fit.offset.y + point.y * fit.scale};
    // Touches count y from the bottom, the picture from the top. With scale 2, offset (0, 60) and
    // a screen 2040 high, point (270, 100) becomes (540, 260), then touch (540, 1780).
    platform::Vec2 touch{painter.x, engine.screenSize().y - painter.y};
    game.touches().push({true, touch, platform::TouchPhase::Began});
    game.touches().push({true, touch, platform::TouchPhase::Ended});
    // Waits at most 10 frames for both touch phases to be taken from the queue, then runs two more
    // before the result is read.
    engine.runUntil([&] { return game.touches().pending() == 0; }, 10);
    engine.runFrames(2);
    const int paid = (level ? level->cur_coin : 0) - coins;
    const std::string where = "map " + std::to_string(map) + " rank " + std::to_string(rank);
    if (mg.lvl_ingame != rank)
        return "found: " + where + " cleared, +" + std::to_string(paid) + " coins, progress " +
               progressText(mg);
    return "missed: " + where + " still hidden, nothing paid, progress " + progressText(mg);
}

}  // namespace app

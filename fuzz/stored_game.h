#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/item_codes.h"
#include "headless_game.h"
#include "platform/scene/game_object.h"

namespace fuzz {

// A screen's input: each line "key=value" is a stored value (a value that reads as a 32-bit
// integer is stored as one, any other as text, and one opening with a quote as the text after
// it, so integer keys also meet text and digits in text); the bytes of every other line are
// the player's moves, one a byte, in order.
struct StoredInput {
    std::vector<std::pair<std::string, std::string>> values;
    std::string moves;
};
StoredInput readStoredInput(std::string_view input);
void storeValues(platform::KeyValueStore& store,
                 const std::vector<std::pair<std::string, std::string>>& values);

// The game on an in-memory store holding the input's values, its advertisements filling and
// running in a fraction of a second so a move's reward comes within a few frames.
std::unique_ptr<app::HeadlessGame> startStoredGame(const StoredInput& input);

// Game time passing in frames of `frame` seconds.
void runFor(app::HeadlessGame& game, double seconds, double frame = 1.0 / 60);
// Game time passing as a move's `argument` picks: frames from a sixtieth of a second to five
// seconds by its remainder by 4, and 1, 9, 17... of them by the rest.
void passTime(app::HeadlessGame& game, int argument);
// Whether the player sees `object`: it and every parent active.
bool shown(const game::GameObject* object);
// How the next rewarded advertisement ends, picked by `choice`: watched to the end, closed
// early, failing to show or not loading at all.
void scriptRewarded(app::HeadlessGame& game, std::uint8_t choice);

// What the player holds, to compare before and after a move.
struct Holdings {
    std::int32_t coins = 0;
    std::vector<std::string> outfits, houses;
    int skin = 0, house = 0;
    int level(game::ItemKind kind, int id) const;
};
Holdings holdings();

// Ends the run when the player's state is broken: an owned id twice or out of range, an
// owned level lowered or an owned id lost since `before`, or the store not holding what
// the game plays (coins, owned lists, the chosen outfit and house).
void checkPlayer(app::HeadlessGame& game, const Holdings& before);

}  // namespace fuzz

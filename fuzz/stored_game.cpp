/*
 * Turns a fuzz input into a launched headless game, and checks the player's state as moves are
 * played on it. The input is split into stored values and move bytes, the values fill an in-memory
 * store while the game starts, and the caller then plays the bytes one by one. Around each move
 * the caller takes a snapshot of the holdings, acts, runs frames and passes the snapshot to the
 * check. That check compares three things: the live level singleton, the store and the snapshot.
 * The snapshot must therefore be taken before the move, or a loss would go unseen.
 */
#include "stored_game.h"

#include <set>

#include "core/common.h"
#include "core/item_codes.h"
#include "core/store_keys.h"
#include "core/text.h"
#include "fuzz_support.h"
#include "level/control_level.h"
#include "platform/ads/test_ad_network.h"
#include "platform/storage/key_value_store.h"
#include "screens/themed_pairs.h"

namespace fuzz {

namespace {

constexpr double kFrames[] = {1.0 / 60, 0.25, 1, 5};

// A fill and a rewarded show add up to 0.05 + 0.2 = 0.25, within the 0.5 seconds the screen inputs
// run after a move.
constexpr std::string_view kQuickAds =
    R"({"fill_delay": 0.05, "rewarded_length": 0.2, "interstitial_length": 0.2,)"
    R"( "app_open_length": 0.1})";

const char* name(game::ItemKind kind) {
    return kind == game::ItemKind::Outfit ? "outfit" : "house";
}

std::string_view listKey(game::ItemKind kind) {
    return kind == game::ItemKind::Outfit ? game::keys::my_baby : game::keys::my_house;
}

}  // namespace

// The first '=' splits a line, so "a=b=c" gives the key "a" and the value "b=c". Lines without one
// are joined into the moves with their newlines dropped, so bytes 10 and 61 never act as moves.
StoredInput readStoredInput(std::string_view input) {
    StoredInput read;
    for (const std::string& line : game::split(input, '\n')) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            read.moves += line;
        else
            read.values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return read;
}

void storeValues(platform::KeyValueStore& store,
                 const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) {
        // The quote is tested before the number, so "12 with a leading quote is stored as the text
        // 12, while a bare 12 is stored as an integer. A closing quote would stay in the text.
        if (value.starts_with('"'))
            store.setString(key, std::string_view(value).substr(1));
        else if (auto number = game::parseInt(value))
            store.setInt(key, *number);
        else
            store.setString(key, value);
    }
}

std::unique_ptr<app::HeadlessGame> startStoredGame(const StoredInput& input) {
    // Static, so the advertisement file is written once per process and its path serves later
    // inputs.
    static const std::string ads = writeScratch("quick_ads.json", kQuickAds);
    app::GameOptions options;
    options.store_path = ":memory:";
    options.ads_path = ads;
    // Each input is a launch of its own.
    game::common::resetForLaunch();
    std::string error;
    auto game = app::HeadlessGame::start(
        options, [&](platform::KeyValueStore& store) { storeValues(store, input.values); }, &error);
    if (!game) fail("the game did not start: " + error);
    game->closeLoadWindows();
    return game;
}

// Runs frames until the game's clock has advanced by the given seconds. The frame limit is the
// expected count plus two, so a clock that stalls cannot hang the run.
void runFor(app::HeadlessGame& game, double seconds, double frame) {
    platform::Engine& engine = game.engine();
    const double until = engine.time().time() + seconds;
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise cost one extra
    // frame.
    engine.runUntil([&] { return engine.time().time() + 1e-9 >= until; },
                    static_cast<int>(seconds / frame) + 2, frame);
}

// The remainder by 4 picks the frame length and the quotient adds eight frames per step. Argument
// 5 gives 0.25-second frames and 1 + 1 * 8 = 9 of them, so 2.25 seconds. The argument must not be
// negative, since it indexes the table.
void passTime(app::HeadlessGame& game, int argument) {
    const double frame = kFrames[argument % 4];
    runFor(game, frame * (1 + argument / 4 * 8), frame);
}

bool shown(const game::GameObject* object) {
    return object && object->activeInHierarchy();
}

void scriptRewarded(app::HeadlessGame& game, std::uint8_t choice) {
    using Show = platform::ScriptedShow::Outcome;
    platform::TestAdNetwork& ads = game.ads();
    switch (choice % 4) {
        case 0:
            ads.scriptShow(platform::AdFormat::Rewarded, {Show::Completed, 1, {}});
            break;
        case 1:
            ads.scriptShow(platform::AdFormat::Rewarded, {Show::ClosedEarly, 0.1, {}});
            break;
        case 2:
            ads.scriptShow(platform::AdFormat::Rewarded, {Show::FailedToShow, 0, "Expired."});
            break;
        default:
            ads.scriptLoad(platform::AdFormat::Rewarded,
                           {platform::ScriptedLoad::Outcome::Fail, "No fill."});
            break;
    }
}

int Holdings::level(game::ItemKind kind, int id) const {
    return game::itemLevel(kind == game::ItemKind::Outfit ? outfits : houses, id);
}

Holdings holdings() {
    const game::Control_level* level = game::Control_level::Instance;
    // The lines below dereference the level, so this relies on fail not returning.
    if (!level) fail("the game has no level");
    return {level->cur_coin, level->listMyCar, level->listMyHouse, level->cur_skin,
            level->cur_house};
}

void checkPlayer(app::HeadlessGame& game, const Holdings& before) {
    const game::Control_level* level = game::Control_level::Instance;
    if (!level) fail("the game has no level");
    platform::KeyValueStore& store = game.engine().store();
    // A stored balance may start below 0, so a negative one fails only if it fell: -5 staying -5
    // passes, -5 to -6 does not.
    if (level->cur_coin < 0 && level->cur_coin < before.coins)
        fail("coins fell to " + std::to_string(level->cur_coin));
    if (store.getInt(game::keys::coin, 0) != level->cur_coin)
        fail("the store holds " + std::to_string(store.getInt(game::keys::coin, 0)) +
             " coins, the game " + std::to_string(level->cur_coin));
    for (game::ItemKind kind : {game::ItemKind::Outfit, game::ItemKind::House}) {
        const std::vector<std::string>& owned = level->ownedList(kind);
        const int count = game::itemCount(kind);
        std::set<int> seen;
        for (const std::string& entry : owned) {
            auto code = game::parseItemCode(entry);
            if (!code || code->id < 0 || code->id >= count || code->level < 0)
                fail(std::string("the owned ") + name(kind) + " list holds \"" + entry + "\"");
            if (!seen.insert(code->id).second)
                fail(std::string("the owned ") + name(kind) + " list holds id " +
                     std::to_string(code->id) + " twice");
        }
        for (int id = 0; id < count; ++id)
            if (game::itemLevel(owned, id) < before.level(kind, id))
                fail(std::string("the ") + name(kind) + " " + std::to_string(id) + " lost a level");
        // The stored text is compared after parsing, so what must match is the codes and their
        // order, not the raw text.
        const std::string stored = store.getString(listKey(kind), game::keys::my_items_absent);
        if (game::readOwnedList(stored, count).codes != owned)
            fail(std::string("the store holds the ") + name(kind) + " list \"" + stored +
                 "\", the game " + game::writeItemList(owned));
        const int chosen = kind == game::ItemKind::Outfit ? level->cur_skin : level->cur_house;
        const std::string_view key =
            kind == game::ItemKind::Outfit ? game::keys::cur_skin : game::keys::cur_house;
        if (store.getInt(key, 0) != chosen)
            fail(std::string("the store holds another chosen ") + name(kind) + " than the game");
        // A newly chosen item is in the owned list, at any level (a half-unlocked one can
        // be drawn as the partner of a choice), or is the themed partner of the other kind's
        // choice, which is chosen whether owned or not.
        const int chosen_before = kind == game::ItemKind::Outfit ? before.skin : before.house;
        const auto pair = kind == game::ItemKind::Outfit ? game::themedPairOfOutfit(chosen)
                                                         : game::themedPairOfHouse(chosen);
        const bool partner =
            pair && (kind == game::ItemKind::Outfit ? level->cur_house == pair->house
                                                    : level->cur_skin == pair->outfit);
        // An unchanged choice is exempt, because the store may have started with an item chosen
        // but not owned.
        if (chosen != chosen_before && !partner && !game::findItem(owned, chosen))
            fail(std::string("the ") + name(kind) + " " + std::to_string(chosen) +
                 " is chosen but not owned");
    }
}

}  // namespace fuzz

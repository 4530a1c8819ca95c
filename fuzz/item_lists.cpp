// The owned outfit and house lists: stored text to codes and back, without losing a code,
// and the list the game plays from it: each id once, in range, at the best level stored.
#include <map>
#include <set>
#include <string>

#include "core/item_codes.h"
#include "fuzz_support.h"

namespace {

void checkOwnedList(std::string_view stored, const std::vector<std::string>& pieces, int count) {
    const game::OwnedListRead read = game::readOwnedList(stored, count);
    if (read.codes.empty()) fuzz::fail("an owned list reads as empty");
    // The best level stored for each id the game can show.
    std::map<int, int> best;
    for (const std::string& piece : pieces) {
        auto code = game::parseItemCode(piece);
        if (!code || code->id < 0 || code->id >= count || code->level < 0) continue;
        auto [at, fresh] = best.emplace(code->id, code->level);
        if (!fresh && code->level > at->second) at->second = code->level;
    }
    std::set<int> seen;
    for (const std::string& written : read.codes) {
        auto code = game::parseItemCode(written);
        if (!code || game::formatItemCode(*code) != written)
            fuzz::fail("an owned list holds the unreadable code \"" + written + "\"");
        if (code->id < 0 || code->id >= count || code->level < 0)
            fuzz::fail("an owned list holds the code \"" + written + "\" out of range");
        if (!seen.insert(code->id).second)
            fuzz::fail("an owned list holds id " + std::to_string(code->id) + " twice");
        if (!best.empty() && best[code->id] != code->level)
            fuzz::fail("an owned list lost the best level of id " + std::to_string(code->id));
    }
    if (!best.empty() && seen.size() != best.size())
        fuzz::fail("an owned list dropped a readable id");
    if (best.empty() &&
        read.codes != std::vector<std::string>{std::string(game::kStartingItemList)})
        fuzz::fail("an owned list with nothing readable is not the starting list");
    // Each piece is played or reported as left out, for the log.
    if (read.codes.size() + read.skipped.size() != pieces.size() + (best.empty() ? 1 : 0))
        fuzz::fail("an owned list lost a piece without saying so");
    // What the game writes back reads as itself, with nothing left to repair.
    const game::OwnedListRead again = game::readOwnedList(game::writeItemList(read.codes), count);
    if (again.codes != read.codes || !again.skipped.empty())
        fuzz::fail("an owned list does not read back as written");
    // Granting never makes an id appear twice nor lowers a level.
    std::vector<std::string> owned = read.codes;
    for (int id = 0; id < count; ++id) {
        const int before = game::itemLevel(owned, id);
        game::raiseItem(owned, id, game::kOwnedLevel);
        if (game::itemLevel(owned, id) < before)
            fuzz::fail("granting lowered the level of id " + std::to_string(id));
    }
    if (owned.size() != static_cast<size_t>(count))
        fuzz::fail("granting every id did not give each id once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view stored = fuzz::text(data, size);
    std::vector<std::string> codes = game::readItemList(stored);
    if (game::writeItemList(codes) != stored)
        fuzz::fail("an item list does not write back as read");
    for (const std::string& piece : codes) {
        auto code = game::parseItemCode(piece);
        if (!code) continue;
        auto again = game::parseItemCode(game::formatItemCode(*code));
        if (!again || again->id != code->id || again->level != code->level)
            fuzz::fail("an item code does not read back as written");
    }
    checkOwnedList(stored, codes, game::itemCount(game::ItemKind::Outfit));
    checkOwnedList(stored, codes, game::itemCount(game::ItemKind::House));
    return 0;
}

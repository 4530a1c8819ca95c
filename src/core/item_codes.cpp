/*
 * Reads, queries and changes owned lists of item codes. The entries stay text: findItem parses
 * them again at each lookup, and the level queries and updates build on it. readOwnedList turns
 * stored text into a list with each id once, which the lookups rely on because they stop at the
 * first match; writeItemList turns a list back into text.
 */
#include "core/item_codes.h"

#include <algorithm>

#include "core/text.h"

namespace game {

// Every kind but Outfit gets the house count, so a new kind needs its own case here.
int itemCount(ItemKind kind) {
    return kind == ItemKind::Outfit ? kOutfitCount : kHouseCount;
}

// Checks the shape only; the ranges of id and level are left to the caller, as in readOwnedList.
std::optional<ItemCode> parseItemCode(std::string_view code) {
    auto parts = split(code, '_');
    if (parts.size() != 2) return std::nullopt;
    auto id = parseInt(parts[0]);
    auto level = parseInt(parts[1]);
    if (!id || !level) return std::nullopt;
    return ItemCode{*id, *level};
}

std::string formatItemCode(ItemCode code) {
    return std::to_string(code.id) + "_" + std::to_string(code.level);
}

std::vector<std::string> readItemList(std::string_view stored) {
    return split(stored, ',');
}

std::string writeItemList(const std::vector<std::string>& codes) {
    return join(codes, ",");
}

OwnedListRead readOwnedList(std::string_view stored, int count) {
    OwnedListRead read;
    for (auto& piece : readItemList(stored)) {
        auto code = parseItemCode(piece);
        if (!code || code->id < 0 || code->id >= count || code->level < 0) {
            read.skipped.push_back(piece);
            continue;
        }
        if (auto at = findItem(read.codes, code->id)) {
            // A repeated id keeps the better of its levels, so merging never loses progress.
            if (code->level > itemLevel(read.codes, code->id))
                read.codes[*at] = formatItemCode(*code);
            // The repeated piece is listed as skipped even when its level was taken over:
            // "0_1,3_2,0_2" gives the codes "0_2" and "3_2", with the second "0_2" in skipped.
            read.skipped.push_back(piece);
            continue;
        }
        read.codes.push_back(formatItemCode(*code));
    }
    // The starting list goes in as a single entry, which fits only while it holds one code.
    if (read.codes.empty()) read.codes.emplace_back(kStartingItemList);
    return read;
}

std::optional<std::size_t> findItem(const std::vector<std::string>& owned, int id) {
    for (std::size_t i = 0; i < owned.size(); ++i) {
        auto code = parseItemCode(owned[i]);
        if (code && code->id == id) return i;
    }
    return std::nullopt;
}

int itemLevel(const std::vector<std::string>& owned, int id) {
    auto at = findItem(owned, id);
    if (!at) return 0;
    // The parse cannot fail here, since findItem returns only entries that parsed. A negative
    // level counts as 0.
    return std::max(0, parseItemCode(owned[*at])->level);
}

std::vector<int> notOwned(const std::vector<int>& ids, const std::vector<std::string>& owned) {
    std::vector<int> open;
    for (int id : ids)
        if (itemLevel(owned, id) < kOwnedLevel) open.push_back(id);
    return open;
}

bool raiseItem(std::vector<std::string>& owned, int id, int level) {
    auto at = findItem(owned, id);
    if (!at) {
        owned.push_back(formatItemCode({id, level}));
        return true;
    }
    // An equal level is no change either, so the result is true only when the entry is rewritten
    // or appended.
    if (itemLevel(owned, id) >= level) return false;
    owned[*at] = formatItemCode({id, level});
    return true;
}

}  // namespace game

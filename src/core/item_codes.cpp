#include "core/item_codes.h"

#include "core/text.h"

namespace game {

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

}  // namespace game

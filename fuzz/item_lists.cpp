// The owned outfit and house lists: stored text to codes and back, without losing a code.
#include <string>

#include "core/item_codes.h"
#include "fuzz_support.h"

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
    return 0;
}

/*
 * Scans the bytes once, tracking only depth and whether it is inside a string; other syntax is
 * left to the parser.
 */
#include "platform/json/json_depth.h"

namespace platform {

bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, "[[[" returns true at the third bracket.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace platform

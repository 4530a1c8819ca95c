#pragma once

namespace game {

// Why an attempt was lost, told on the lose panel. The first cause in an attempt is the one
// the player sees.
enum class LoseReason { None, Crash, MissedItem, Stolen };

inline const char* loseReasonText(LoseReason reason) {
    switch (reason) {
        case LoseReason::Crash:
            return "Crash! Keep the cars apart";
        case LoseReason::MissedItem:
            return "A baby missed what it needs";
        case LoseReason::Stolen:
            return "The thief took a baby";
        case LoseReason::None:
            break;
    }
    return "Try another route";
}

}  // namespace game

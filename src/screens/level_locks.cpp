/*
 * Polls the level controller each frame to show or lift the locks on items that open at a level.
 */
#include "screens/level_locks.h"

#include "level/control_level.h"
#include "platform/scene/game_object.h"
#include "screens/labels.h"

namespace game {

std::string unlockLabel(std::int64_t level) {
    return "Unlock\nlevel " + std::to_string(level);
}

void NoticeOpenWithLvl::update() {
    const Control_level* level = Control_level::Instance;
    if (!level) return;
    // With level_open 5, cur_level 4 shows "Unlock", then "level 5"; at 5 the text is cleared.
    if (level->cur_level < level_open) {
        if (txt_lvl_lock) txt_lvl_lock->text = unlockLabel(level_open);
        return;
    }
    if (dark) dark->setActive(false);
    if (txt_lvl_lock) txt_lvl_lock->text.clear();
}

void OpenWithLevel::update() {
    const Control_level* level = Control_level::Instance;
    if (!level) return;
    // cur_level is 0-based, so opening at 5 is announced as level 6. Widening first keeps the
    // largest level_open from overflowing.
    if (txt_lvl_lock) txt_lvl_lock->text = unlockLabel(std::int64_t{level_open} + 1);
    const bool locked = level->cur_level < level_open;
    if (dark) dark->setActive(locked);
    if (!txt_lvl_mode) return;
    txt_lvl_mode->gameObject().setActive(!locked);
    if (!locked) txt_lvl_mode->text = levelLabel(level->cur_level_new_mode);
}

}  // namespace game

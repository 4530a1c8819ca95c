/*
 * Walks the milestones in list order and shows the progress towards the first one not yet passed,
 * hiding both previews first.
 */
#include "screens/control_item_oepn.h"

#include <algorithm>

#include "core/text.h"
#include "level/control_level.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace game {

void Control_item_oepn::UpdatePercent() {
    const Control_level* level = Control_level::Instance;
    if (!level) return;
    const int c = level->cur_level;
    auto label = [this](const std::string& text) {
        if (txt_percent) txt_percent->text = text;
    };
    for (GameObject* preview : {percent_ob_baby, percent_ob_house})
        if (preview) preview->setActive(false);
    for (const std::string& milestone : list_check_open_item) {
        auto at = parseInt(split(milestone, '_').front());
        if (!at) continue;
        const int a = *at;
        if (a < c) {
            // Kept as the final text if every milestone is passed.
            label("100%");
            continue;
        }
        // Progress covers the last five levels: for milestone 10 at level 7 it is (7 - 10 + 5) / 5
        // = 0.4, shown as 40%, and level 5 or below gives 0.
        const float f = std::clamp(static_cast<float>(c - a + 5) / 5, 0.0f, 1.0f);
        label(std::to_string(static_cast<int>(f * 100)) + "%");
        if (Slider) Slider->transform().setLocalPosition({f * kTravel, 0, 0});
        if (GiftOb) GiftOb->setActive(c != a);
        return;
    }
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace platform {
class Text;
}

namespace game {

// The bar on the win and lose panels that fills over the five levels before each gift
// level, with the gift at its end.
class Control_item_oepn : public Behaviour {
  public:
    // How far the fill travels from empty to full, in its parent's units.
    static constexpr float kTravel = 495;

    platform::Text* txt_percent = nullptr;
    GameObject* Slider = nullptr;  // the fill, moved along x
    GameObject* GiftOb = nullptr;  // the gift at the bar's end, gone once it is reached
    // Previews of the next gift; the bar keeps them hidden.
    GameObject* percent_ob_baby = nullptr;
    GameObject* percent_ob_house = nullptr;

    // Shows the progress of the normal-mode level counter towards the next gift level.
    void UpdatePercent();

  private:
    // The gift levels, each with the gift's kind and id: "level_kind_id".
    std::vector<std::string> list_check_open_item = {
        "5_0_1",  "10_0_2", "15_1_1", "20_0_3",  "25_1_2", "30_0_4",  "35_1_3",
        "40_0_5", "45_1_4", "50_0_6", "55_1_5",  "60_0_7", "65_1_6",  "70_0_8",
        "75_1_7", "80_0_9", "85_1_8", "90_0_10", "95_1_9", "100_0_11"};
};

}  // namespace game

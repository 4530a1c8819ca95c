#pragma once

#include <string>
#include "core/engine_types.h"
#include "platform/scene/component.h"

#include "platform/render/camera.h"

namespace game {

// Keeps a row of buttons at the bottom of the screen above the banner advertisement while
// one is up, so the banner neither hides them nor takes their touches, and draws the board
// smaller, its top edge kept, so its bottom edge stays clear of the row.
class BannerClearance : public Behaviour {
  public:
    float base_y = 0;      // the row's local y without a banner
    float row_height = 0;  // the row's own height, reference pixels
    float gap = 0;         // between the row's top and the board's bottom edge
    // The board's top and bottom edges at the normal zoom, as fractions of the screen height
    // from the bottom, and the object of the camera that draws it, built after the screens.
    float board_top = 1, board_bottom = 0;
    std::string board_camera_name;

    void start() override;
    // The banner's height in picture pixels, 0 without one.
    void onBannerChanged(float height);

  private:
    platform::Camera* board_camera_ = nullptr;
};

}  // namespace game

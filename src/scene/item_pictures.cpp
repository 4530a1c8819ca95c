#include "scene/item_pictures.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/look_graphic.h"
#include "platform/ui/skeleton_graphic.h"
#include "scene/figures.h"
#include "scene/looks/houses.h"
#include "scene/ui_build.h"
#include "screens/item_picture.h"

namespace game::scene {

namespace {

// A baby fills about two thirds of its unit and a house picture half of its own, so each
// is drawn larger to fill the box; houses stand on a neutral pad rather than a car's colour.
constexpr float kBabyUnits = 0.77f, kHouseUnits = 0.53f;
constexpr platform::Color kHousePad = platform::Color::rgb(200, 200, 205);

}  // namespace

ItemPicture& addItemPicture(GameObject& widget) {
    auto& picture = widget.addComponent<ItemPicture>();
    GameObject& baby = ui::fill(widget.scene(), "baby", widget.transform());
    addScreenFigure(baby, FigureKind::Baby);
    baby.getComponent<platform::SkeletonGraphic>()->units = kBabyUnits;
    GameObject& house = ui::fill(widget.scene(), "house", widget.transform());
    auto& look = house.addComponent<platform::LookGraphic>();
    look.units = kHouseUnits;
    look.color = kHousePad;
    picture.baby = &baby;
    picture.house = &house;
    for (int h = 0; h < looks::kHouseKinds; ++h)
        picture.list_house_look.push_back("house_" + std::to_string(h * looks::kHousePictures));
    picture.show(ItemKind::Outfit, 0);
    return picture;
}

}  // namespace game::scene

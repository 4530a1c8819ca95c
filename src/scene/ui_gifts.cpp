// The gift panel over the win panel, and the gift progress bar on the win and lose panels.
#include "platform/anim/skeleton_animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/skeleton_graphic.h"
#include "scene/item_pictures.h"
#include "scene/looks/gift_box.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_item_oepn.h"
#include "screens/control_open_item.h"
#include "screens/control_ui.h"

namespace game::scene {

using namespace ui;

namespace {

// Darker than a panel's cover: the gift stands out over the win panel beneath it.
constexpr platform::Color kGiftCover = platform::Color::rgb(16, 18, 32, 0.88f);
constexpr platform::Color kGlow = platform::Color::rgb(255, 236, 150);
constexpr platform::Color kBarTrack = platform::Color::rgb(58, 64, 92, 0.35f);
constexpr platform::Color kBarFill = platform::Color::rgb(255, 190, 40);
// The bar is laid out at the fill's full travel and drawn at this share of it.
constexpr float kBarScale = 0.66f;

// Turns a Control_openItem method into a click handler. The panel is looked up through Instant at
// the press, so the handler can be made before the panel is ready and does nothing if there is
// none.
std::function<void()> onGiftPanel(void (Control_openItem::*operation)()) {
    return [operation] {
        if (Control_openItem* panel = Control_openItem::Instant) (panel->*operation)();
    };
}

}  // namespace

GameObject& buildGiftPanel(Scene& scene, Transform& canvas) {
    GameObject& panel = fill(scene, "popup_FreeCar", canvas);
    picture(panel, "", kGiftCover, true);
    auto& gift = panel.addComponent<Control_openItem>();

    // Under everything else, so the buttons above it keep their own touches.
    GameObject& tap_close = fill(scene, "btn_tap_close", panel.transform());
    // Fully transparent, yet it still takes touches across the whole panel because button() turns
    // that on. Closing goes through Control_UI rather than the gift component.
    button(tap_close, "", platform::Color{0, 0, 0, 0}, [] {
        if (Control_UI* ui = Control_UI::Instance) ui->HideFreeCar();
    });
    // A child of the tap area, so the caption appears and disappears with it.
    label(box(scene, "caption", tap_close.transform(), kBottom, {400, 40}, {0, 170}),
          "Tap to close", 30, palette::white);
    gift.btn_tap_close = &tap_close;

    label(box(scene, "title", panel.transform(), kTop, {500, 80}, {0, -210}), "A GIFT FOR YOU!",
          54);
    // Created before the box and the prize, so its rays lie behind both.
    GameObject& glow = box(scene, "Glow", panel.transform(), kCentre, {440, 440}, {0, 50});
    picture(glow, "glow", kGlow);
    gift.Glow = &glow;

    GameObject& box_widget =
        box(scene, "ske_gift", panel.transform(), kCentre, {290, 290}, {0, 30});
    auto& box_graphic = box_widget.addComponent<platform::SkeletonGraphic>();
    // The look is found by name, which relies on buildScreens having registered it through
    // addGiftBoxLook.
    box_graphic.look = std::string(looks::kGiftBoxLook);
    auto& box_skeleton = box_widget.addComponent<platform::SkeletonAnimation>();
    // The skeleton data goes in before setAnimation, which names an animation belonging to that
    // data.
    box_skeleton.skeleton_data = &looks::giftBoxSkeleton();
    box_skeleton.setAnimation(0, "idle", true);
    gift.ske_gift = &box_skeleton;

    // The prize stands in the box until it jumps out.
    GameObject& prize = box(scene, "ItemParent", panel.transform(), kCentre, {300, 300}, {0, 50});
    gift.ItemParent = &prize;
    gift.item_picture = &addItemPicture(fill(scene, "item", prize.transform()));

    // The two OPEN buttons share one place and size, so they are meant to be shown one at a time;
    // neither is hidden here. The green one calls onRewardOpen, the orange one with the ad mark
    // calls tabViewRewardToOpen.
    gift.btn_open_now =
        &captionButton(scene, "btn_open_now", panel.transform(), kCentre, {300, 96}, {0, -230},
                       palette::green, "OPEN", onGiftPanel(&Control_openItem::onRewardOpen));
    GameObject& open_gift =
        captionButton(scene, "btn_open_gift", panel.transform(), kCentre, {300, 96}, {0, -230},
                      palette::orange, "OPEN", onGiftPanel(&Control_openItem::tabViewRewardToOpen));
    adBadge(scene, open_gift);
    gift.btn_open_gift = &open_gift;
    // Hidden once complete; buildPanels stores the returned object as popup_FreeCar.
    panel.setActive(false);
    return panel;
}

void buildGiftBar(Scene& scene, Transform& card, const Vec2& at) {
    const float travel = Control_item_oepn::kTravel;
    GameObject& bar = box(scene, "gift_bar", card, kCentre, {travel, 40}, at);
    // The scale applies to everything under the bar: its height of 40 is drawn as 26.4 and the 96
    // wide gift as about 63. Positions inside stay in unscaled units, so the fill can move by the
    // full kTravel.
    bar.transform().setLocalScale({kBarScale, kBarScale, 1});
    auto& progress = bar.addComponent<Control_item_oepn>();

    // The track clips the fill, which slides in from its left end.
    GameObject& track = fill(scene, "track", bar.transform());
    picture(track, "pill", kBarTrack);
    // Leaves the view without vertical scrolling.
    track.addComponent<platform::ScrollView>().vertical = false;
    GameObject& fill_bar = box(scene, "Slider", track.transform(), {0, 0.5f}, {travel, 40});
    // With the pivot on its right edge and the anchor at the track's left end, the fill starts
    // wholly outside the track, which is the empty state. Moving it right by half of `travel`
    // fills half the bar, and by all of `travel` the whole.
    fill_bar.getComponent<platform::RectTransform>()->pivot = {1, 0.5f};
    picture(fill_bar, "pill", kBarFill);
    progress.Slider = &fill_bar;

    // Created after the track, so the number stays readable over the fill.
    progress.txt_percent =
        &label(fill(scene, "txt_percent", bar.transform()), "0%", 32, palette::ink);
    // Centred 8 past the bar's right end, outside the track and so not clipped by it.
    GameObject& gift = box(scene, "GiftOb", bar.transform(), {1, 0.5f}, {96, 96}, {8, 6});
    picture(gift, "gift", palette::white);
    progress.GiftOb = &gift;
    // Each pair holds the address of a field in `progress`, so writing through it stores the new
    // object there. Both objects start hidden at the gift's own place and size.
    for (auto [field, name] : {std::pair{&progress.percent_ob_baby, "percent_ob_baby"},
                               std::pair{&progress.percent_ob_house, "percent_ob_house"}}) {
        *field = &box(scene, name, bar.transform(), {1, 0.5f}, {96, 96}, {8, 6});
        (*field)->setActive(false);
    }
}

}  // namespace game::scene

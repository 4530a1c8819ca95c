/*
 * Supplies the animated figures with their animation data, looks and colours, and attaches them to
 * board objects or screen widgets. The data and materials are built once, on first use, in
 * function-local statics, and components are given plain pointers to them, so figures of one kind
 * share them. A figure kind leads to its look, its skeleton data and its resting animation; the
 * two adding functions combine these and differ in how the result is drawn.
 */
#include "scene/figures.h"

#include <string_view>
#include <vector>

#include "platform/anim/skeleton_animation.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/skeleton_graphic.h"
#include "scene/looks/figures.h"
#include "screens/change_skin_parent.h"

namespace game::scene {

namespace {

using platform::AnimationData;
using platform::Color;
using platform::SkeletonData;

constexpr int kOutfits = 21;

// How long each move takes, seconds: a run stride is quick, a cry a long sob.
const std::vector<AnimationData>& personMoves() {
    static const std::vector<AnimationData> moves = {
        {"idle", 1.2f}, {"run", 0.5f}, {"hugwalk", 0.8f}, {"victory", 1.0f}, {"cry", 1.0f}};
    return moves;
}

SkeletonData parentData(std::string_view name) {
    return {std::string(name), personMoves()};
}

// Outfits are animations here, not separate skeletons: the names "1" to "21" are the outfit
// numbers plus one as the collection sheet counts them, so changing an outfit means playing
// another animation.
const SkeletonData& babyData() {
    static const SkeletonData data = [] {
        SkeletonData d{"baby", {}};
        for (int k = 1; k <= kOutfits; ++k) d.animations.push_back({std::to_string(k), 1.6f});
        return d;
    }();
    return data;
}

// Indexed by the family's enum value, so the order of kParentSkeletons has to follow that enum.
const std::array<SkeletonData, 4>& parentFamilies() {
    static const std::array<SkeletonData, 4> families = {
        parentData(kParentSkeletons[0]), parentData(kParentSkeletons[1]),
        parentData(kParentSkeletons[2]), parentData(kParentSkeletons[3])};
    return families;
}

struct KindInfo {
    std::string_view look;
    Color color;
};

// Dog leaves the switch and is answered by the final return, which also gives a value outside the
// enum a usable result.
KindInfo info(FigureKind kind) {
    switch (kind) {
        case FigureKind::Baby:
            return {kBabyLook, {1, 1, 1, 1}};
        case FigureKind::Parent:
            return {kParentLook, {1, 1, 1, 1}};
        case FigureKind::Rider:
            return {kRiderLook, {1, 1, 1, 1}};
        case FigureKind::Boss:
            return {kBossLook, Color::rgb(150, 50, 60)};
        case FigureKind::Thief:
            return {kThiefLook, Color::rgb(60, 60, 70)};
        case FigureKind::Dog:
            break;
    }
    return {kDogLook, Color::rgb(210, 160, 100)};
}

// One material per figure look, named after it; the looks paint their own colours beyond
// the main one.
const platform::Material& figureMaterial(FigureKind kind) {
    // Indexed by the kind's enum value. A new kind needs the 6 raised here, in the loop below and
    // in figureWithLook, besides its own case in info. The array never changes size, so the
    // addresses handed to renderers stay valid.
    static const auto materials = [] {
        std::array<platform::Material, 6> m;
        for (int k = 0; k < 6; ++k) {
            KindInfo i = info(static_cast<FigureKind>(k));
            m[static_cast<size_t>(k)] = {std::string(i.look), i.color, ""};
        }
        return m;
    }();
    return materials[static_cast<size_t>(kind)];
}

}  // namespace

// Tries the kinds in enum order and compares their looks. An unknown look gives an empty result;
// buildBoss and buildThief call value() on it, so there it ends in an exception.
std::optional<FigureKind> figureWithLook(std::string_view look) {
    for (int k = 0; k < 6; ++k)
        if (info(static_cast<FigureKind>(k)).look == look) return static_cast<FigureKind>(k);
    return std::nullopt;
}

// Parent and Rider get the very same object. The thief has data of its own name but the parents'
// moves, while the boss and the dog have only "idle" and "run", so a caller must not ask them for
// "cry" or "victory".
const SkeletonData& figureSkeleton(FigureKind kind) {
    static const SkeletonData boss{"boss", {{"idle", 1.4f}, {"run", 0.45f}}};
    static const SkeletonData thief{"thief", personMoves()};
    static const SkeletonData dog{"dog", {{"idle", 1.0f}, {"run", 0.4f}}};
    switch (kind) {
        case FigureKind::Baby:
            return babyData();
        case FigureKind::Parent:
        case FigureKind::Rider:
            return parentSkeleton(TYPE_ITEM_SPECIAL::Nomal);
        case FigureKind::Boss:
            return boss;
        case FigureKind::Thief:
            return thief;
        case FigureKind::Dog:
            break;
    }
    return dog;
}

const SkeletonData& parentSkeleton(TYPE_ITEM_SPECIAL family) {
    // A family outside the four falls back to entry 0, the normal one. A negative value is covered
    // as well, because the cast to size_t makes it huge.
    auto index = static_cast<size_t>(family);
    return parentFamilies()[index < parentFamilies().size() ? index : 0];
}

// The normal family comes last here but first in parentFamilies, so this array must not be indexed
// by the enum value: position 0 is Halloween.
const std::array<const SkeletonData*, 4>& parentSkeletonAssets() {
    static const std::array<const SkeletonData*, 4> assets = {
        &parentSkeleton(TYPE_ITEM_SPECIAL::Halloween), &parentSkeleton(TYPE_ITEM_SPECIAL::Noel),
        &parentSkeleton(TYPE_ITEM_SPECIAL::HappyNewYear),
        &parentSkeleton(TYPE_ITEM_SPECIAL::Nomal)};
    return assets;
}

const std::string& restingAnimation(FigureKind kind) {
    static const std::string first_outfit = "1", idle = "idle";
    return kind == FigureKind::Baby ? first_outfit : idle;
}

namespace {

// The data is assigned before the animation is started, because the resting name is one of that
// data's animations.
platform::SkeletonAnimation& addSkeleton(GameObject& object, FigureKind kind) {
    auto& skeleton = object.addComponent<platform::SkeletonAnimation>();
    skeleton.skeleton_data = &figureSkeleton(kind);
    skeleton.setAnimation(0, restingAnimation(kind), true);
    return skeleton;
}

}  // namespace

GameObject& addFigure(GameObject& parent, FigureKind kind, std::string name, float scale) {
    GameObject& figure = parent.scene().createObject(std::move(name), &parent.transform());
    figure.transform().setLocalScale({scale, scale, scale});
    addSkeleton(figure, kind);
    figure.addComponent<platform::Renderer>().material = &figureMaterial(kind);
    return figure;
}

// Unlike addFigure it makes no child and no renderer: the components go on the widget itself, and
// the graphic takes the look's name and colour directly instead of a material.
platform::SkeletonAnimation& addScreenFigure(GameObject& widget, FigureKind kind) {
    auto& graphic = widget.addComponent<platform::SkeletonGraphic>();
    graphic.look = std::string(info(kind).look);
    graphic.color = info(kind).color;
    return addSkeleton(widget, kind);
}

// The holder need not be the object with the skeleton: a car carries the skin changer on its root
// while `ske` sits on the rider child. Only a pointer to `ske` is kept, so the skeleton must live
// as long as the changer uses it.
void addParentSkins(GameObject& holder, platform::SkeletonAnimation& ske, bool on_screen) {
    changeSkinParent& skins = on_screen ? holder.addComponent<changeSkinParentGraphic>()
                                        : holder.addComponent<changeSkinParent>();
    skins.ske = &ske;
    const auto& assets = parentSkeletonAssets();
    skins.list_asset.assign(assets.begin(), assets.end());
}

}  // namespace game::scene

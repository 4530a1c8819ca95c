/*
 * Lays out and draws a one-frame catalogue picture. The layout stacks three blocks of tiles in
 * pixels and yields the picture's size. The drawing takes that same layout, builds a temporary
 * scene with one figure or house at the world point matching its tile, and renders it through a
 * camera looking straight down. Captions are painted as an overlay from the same pixel rectangles,
 * so pictures and text line up only while the camera's scale agrees with the tile size.
 */
#include "scene/collection_sheet.h"

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/game_object.h"
#include "scene/figures.h"
#include "scene/looks/houses.h"
#include "scene/looks/looks.h"

namespace game::scene {

namespace {

using platform::Rect;
using platform::Vec2;

constexpr float kTile = CollectionSheet::kTile;
constexpr float kLabel = 20;  // the number under each picture
constexpr float kMargin = 12;
constexpr int kColumns = 7;
// Shown on a neutral pad, as in the shop, rather than on one car's colour.
constexpr platform::Color kPad = platform::Color::rgb(200, 200, 205);

// `count` tiles in rows of `columns`, centred, from `top`; returns the bottom.
float row(std::vector<Rect>& out, int count, int columns, float top) {
    // The width is that of a full seven-tile row, 24 + 630 = 654 pixels, whatever `columns` is, so
    // narrower blocks share the same middle: a row of five houses starts at (654 - 450) / 2 = 102.
    float width = kMargin * 2 + kColumns * kTile;
    float y = top;
    for (int first = 0; first < count; first += columns) {
        int here = std::min(columns, count - first);
        float left = (width - static_cast<float>(here) * kTile) / 2;
        for (int k = 0; k < here; ++k)
            out.push_back({left + static_cast<float>(k) * kTile, y, kTile, kTile});
        y += kTile + kLabel;
    }
    return y + kMargin;
}

// The world point the sheet's camera shows at a pixel: one world unit per tile.
platform::Vec3 worldAt(Vec2 size, Vec2 pixel) {
    // The sheet's middle is the world origin. Pixel y grows downwards but world z grows up the
    // picture, hence the reversed subtraction. On the 654 by 818 sheet the first outfit's centre
    // (57, 57) lands at x = -3, z = 3.91.
    return {(pixel.x - size.x / 2) / kTile, 0, (size.y / 2 - pixel.y) / kTile};
}

Vec2 centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

CollectionSheet collectionSheetLayout() {
    CollectionSheet sheet;
    // Each block starts at the bottom returned by the one before: 354 after three rows of outfits,
    // 696 after three rows of houses, 818 after the parents.
    float y = row(sheet.outfits, 21, kColumns, kMargin);
    y = row(sheet.houses, 15, 5, y);
    y = row(sheet.parents, 4, 4, y);
    sheet.size = {kMargin * 2 + kColumns * kTile, y};
    return sheet;
}

void drawCollectionSheet(platform::RenderTarget& target) {
    const CollectionSheet sheet = collectionSheetLayout();
    platform::Engine engine;
    platform::Scene& scene = engine.scene();
    platform::GameObject& eye = scene.createObject("MainCam");
    eye.transform().setLocalPosition({0, 16, 0});
    eye.transform().setLocalEulerAngles({90, 0, 0});
    // Half the sheet's height in world units, 818 / 2 / 90 = 4.54, so that one unit covers one
    // tile.
    eye.addComponent<platform::Camera>().orthographic_size = sheet.size.y / 2 / kTile;
    auto tile = [&](const Rect& r) -> GameObject& {
        GameObject& object = scene.createObject("tile");
        object.transform().setPosition(worldAt(sheet.size, centre(r)));
        return object;
    };

    for (size_t n = 0; n < sheet.outfits.size(); ++n) {
        // A baby fills about two thirds of its own unit, so it is drawn larger to fill the tile.
        GameObject& baby = addFigure(tile(sheet.outfits[n]), FigureKind::Baby, "baby", 1.3f);
        // Outfit animations are named from 1 while the captions count from 0: the tile captioned
        // "outfit 0" plays "1".
        baby.getComponent<platform::SkeletonAnimation>()->setAnimation(0, std::to_string(n + 1),
                                                                       true);
    }
    // The renderers keep pointers into this vector, so it is filled before the next loop takes
    // addresses and must live until the frame is rendered.
    std::vector<platform::Material> materials;
    materials.reserve(sheet.houses.size());
    for (size_t h = 0; h < sheet.houses.size(); ++h)
        materials.push_back({"house_" + std::to_string(h * looks::kHousePictures), kPad, ""});
    for (size_t h = 0; h < sheet.houses.size(); ++h) {
        GameObject& house = tile(sheet.houses[h]);
        // The house picture spans half a unit of its object.
        house.transform().setLocalScale({1.9f, 1.9f, 1.9f});
        house.addComponent<platform::Renderer>().material = &materials[h];
    }
    for (size_t f = 0; f < sheet.parents.size(); ++f) {
        GameObject& parent = addFigure(tile(sheet.parents[f]), FigureKind::Parent, "parent", 1.15f);
        auto* skeleton = parent.getComponent<platform::SkeletonAnimation>();
        // addFigure gave the normal family's data; the tile's own family replaces it and the
        // skeleton is initialised again. The tile index is also the enum value, so the captions
        // below must keep the enum's order.
        skeleton->skeleton_data = &parentSkeleton(static_cast<TYPE_ITEM_SPECIAL>(f));
        skeleton->initialize(true);
    }

    platform::SceneRenderer renderer(target);
    registerLooks(renderer.looks());
    renderer.setOverlay([&sheet](platform::Painter& painter, platform::Scene&) {
        auto caption = [&](const Rect& tile, const std::string& text) {
            painter.drawText(text, {centre(tile).x, tile.y + kTile}, kLabel - 4,
                             platform::Color::rgb(45, 35, 40), platform::TextAlign::Center);
        };
        for (size_t k = 0; k < sheet.outfits.size(); ++k)
            caption(sheet.outfits[k], "outfit " + std::to_string(k));
        for (size_t k = 0; k < sheet.houses.size(); ++k)
            caption(sheet.houses[k], "house " + std::to_string(k));
        const char* families[] = {"normal", "Halloween", "Noel", "New Year"};
        for (size_t k = 0; k < sheet.parents.size(); ++k) caption(sheet.parents[k], families[k]);
    });
    renderer.render(scene);
}

}  // namespace game::scene

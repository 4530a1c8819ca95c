/*
 * Assembles the game's interface in two passes. buildScreens makes the "EventSystem" object, fills
 * its sprite and look sets, then hangs the level screen, lobby and further screens on an object
 * named "Canvas" that also carries Control_UI. buildPanels finds that object again by name, adds
 * the win, lose, chest and gift panels, and hands lobby objects to the GameController. It has to
 * run after buildScreens: with no "Canvas" in the scene it returns having built nothing.
 */
#include "level/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "scene/builders.h"
#include "scene/looks/figures.h"
#include "scene/looks/gift_box.h"
#include "scene/looks/houses.h"
#include "scene/looks/salon.h"
#include "scene/materials.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_ui.h"
#include "screens/message_box.h"

namespace game::scene {

namespace {

// Both looks are stored as a name and a function that furnishes a given root, so no object is made
// here.
void setHintLooks(Control_UI& ui) {
    ui.pre_hint_line = {"hint_line", [](GameObject& root) {
                            root.addComponent<platform::LineRenderer>().width = 0.12f;
                        }};
    // Hint sparkles stay until the next hint or the win clears them.
    ui.partical_draw = {"hint_sparkle", [](GameObject& root) {
                            auto& effect = root.addComponent<platform::ParticleEffect>();
                            effect.duration = 0.6f;
                            effect.loop = true;
                            root.addComponent<platform::ParticleRenderer>().material =
                                &material("white");
                        }};
    // Entry k of both lists carries the same number: k = 2 adds material "line_2" and text
    // "sparkle_2". The material list keeps addresses, so what material() returns has to outlive
    // the UI.
    for (int k = 0; k < 4; ++k) {
        ui.list_material_line.push_back(&material("line_" + std::to_string(k)));
        ui.txt_draw.push_back("sparkle_" + std::to_string(k));
    }
}

}  // namespace

void buildScreens(Engine& engine) {
    auto& scene = engine.scene();
    // First of everything that reads touches, so the screens claim theirs before the board.
    auto& system = scene.createObject("EventSystem").addComponent<platform::UiSystem>();
    ui::addScreenSprites(system.sprites());
    ui::addGiftSprites(system.sprites());
    registerFigureLooks(system.looks());
    looks::addHouseLooks(system.looks());
    looks::addGiftBoxLook(system.looks());
    addSalonLook(system.looks());

    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    auto& ui = canvas.addComponent<Control_UI>();
    GameObject& game_screen = buildLevelScreen(scene, canvas.transform(), ui);
    GameObject& lobby = buildLobby(scene, canvas.transform());
    // The minigame takes the level screen and the lobby by reference, so it can be built only once
    // both exist.
    buildMinigame(scene, canvas.transform(), system, game_screen, lobby);
    buildSpin(scene, canvas.transform());
    buildShop(scene, canvas.transform(), ui);
    ui.Hints = &scene.createObject("Hints");
    setHintLooks(ui);
    buildConsentScreen(scene);
    buildMessageBox(scene);
    // The store is fetched only when the engine reports one.
    if (engine.hasStore()) MessageBox::watchStore(engine.store());
}

void buildPanels(Engine& engine, GameController& gc) {
    auto& scene = engine.scene();
    GameObject* canvas = scene.find("Canvas");
    if (!canvas) return;
    buildWinPanel(scene, canvas->transform(), gc);
    buildLosePanel(scene, canvas->transform(), gc);
    if (auto* ui = canvas->getComponent<Control_UI>()) {
        buildChestPanel(scene, canvas->transform(), *ui);
        // Built after the win panel on the same canvas, so the gift lies over it.
        ui->popup_FreeCar = &buildGiftPanel(scene, canvas->transform());
    }
    // Each lookup depends on the one before: without "UI_lobby" both controller pointers become
    // null and the search for its children is skipped.
    Transform* lobby = canvas->transform().find("UI_lobby");
    gc.UI_lobby = lobby ? &lobby->gameObject() : nullptr;
    Transform* baby = lobby ? lobby->find("ske_baby_lobby") : nullptr;
    gc.ske_baby_lobby =
        baby ? baby->gameObject().getComponent<platform::SkeletonAnimation>() : nullptr;
    // A missing "parent_lobby" adds no entry, so the list never receives a null from here.
    if (Transform* parent = lobby ? lobby->find("parent_lobby") : nullptr)
        gc.parent_In_Other_Place.push_back(&parent->gameObject());
}

}  // namespace game::scene

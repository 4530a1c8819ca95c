/*
 * Builds the whole scene inside one construct call and hands back pointers to its main
 * controllers. Order matters: the level controller finds the canvas by name, and the game
 * controller is filled piece by piece by builders that use what earlier ones left in it.
 */
#include "scene/game_scene.h"

#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/builders.h"
#include "scene/looks/houses.h"
#include "scene/materials.h"
#include "scene/sound.h"
#include "scene/ui_screens.h"
#include "screens/control_spin.h"
#include "screens/control_ui.h"
#include "services/remote_config.h"

namespace game::scene {

namespace {

void buildServices(Engine& engine) {
    buildAdvertisements(engine);
    engine.scene().createObject("init").addComponent<init>();
}

// Fills the level controller with both modes' texts and records, its limits and the popups that
// live on the canvas.
void buildLevelController(Engine& engine, const LevelTexts& levels) {
    auto& level = engine.scene().createObject("Control_level").addComponent<Control_level>();
    level.jsonFile = levels.normal;
    level.jsonFile_mode = levels.second;
    level.data_Map = levels.normal_records;
    level.data_Map_Mode = levels.second_records;
    // Levels played in order before the replay cycle, and the last counter value.
    level.real_maxlevel = kNormalLevelsInOrder;
    level.maxlevel = 100;
    level.real_maxlevel_newMode = kSecondModeLevels;
    level.config_level_show_ads = 2;
    level.config_time_countdown_show_inter = 30;
    // Entry n is the material "house_n", so the order of this list is the numbering of the houses.
    for (int n = 0; n < looks::kHouseKinds * looks::kHousePictures; ++n)
        level.listSpriteHouse.push_back(&material("house_" + std::to_string(n)));
    // Without a canvas the three popups are left unassigned here.
    if (GameObject* canvas = engine.scene().find("Canvas")) {
        Transform& screens = canvas->transform();
        level.SuggestItem = &buildSuggestion(engine.scene(), screens);
        level.popUpMilk =
            &buildAnnouncement(engine.scene(), screens, "popUpMilk", "NEW MODE!",
                               "BABY NEEDS is open:\nbring every baby\nwhat it asks for.");
        level.popUpFind =
            &buildAnnouncement(engine.scene(), screens, "popUpFind", "NEW GAME!",
                               "FIND THE BABY is open:\nspot the hidden babies\nfrom the lobby.");
    }
}

void buildGameController(Engine& engine) {
    GameObject& object = engine.scene().createObject("GameController");
    auto& gc = object.addComponent<GameController>();
    // Two separate sources on the one object, both in place before buildSound gets the controller.
    gc.audio = &object.addComponent<platform::AudioSource>();
    gc.musicSource = &object.addComponent<platform::AudioSource>();
    buildSound(engine, gc);
    gc.ori_cam_x = 0;
    gc.ori_cam_y = 0;
    // Half the visible height: 6 gives the 12 units seen from top to bottom.
    gc.ori_cam_size = kBoardCameraSize;
    gc.count_break = 50;
    buildBoard(engine, gc);
    gc.List_Skin = carTemplates();
    buildRestartMarkers(engine, gc);
    // Hangs the finishes under gc.FinishObject, which must be set by now.
    buildFinishes(engine, gc);
    buildTutorial(gc);
    // Position is meaning here: row 5 is the boss and row 9 the thief, so reordering the rows
    // changes what existing levels place.
    gc.list_enemy = obstacleCatalogue();
    gc.list_item = keyTemplates();
    gc.list_milk = itemTemplates(0);
    gc.list_bimbim = itemTemplates(1);
    gc.list_cat = itemTemplates(2);
    gc.pre_switch = switchTemplate();
    buildPanels(engine, gc);
}

}  // namespace

// The static instance pointers are read after construct returns, when the objects have been made.
// Callers check them before use where one may be absent, as GameAssembly does for the controller
// and the wheel.
GameScene buildGameScene(Engine& engine, const LevelTexts& levels, bool loading_screen) {
    GameScene refs;
    engine.scene().construct([&] {
        buildServices(engine);
        buildScreens(engine);
        buildLevelController(engine, levels);
        buildDrawing(engine);
        buildGameController(engine);
        if (loading_screen) buildLoadingScreen(engine.scene());
    });
    refs.controller = GameController::Instants;
    refs.level = Control_level::Instance;
    refs.spin = Control_spin::Instant;
    refs.ui = Control_UI::Instance;
    return refs;
}

}  // namespace game::scene

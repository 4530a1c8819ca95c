#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/catmull_rom.h"
#include "core/engine_types.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

namespace platform {
class LineRenderer;
}

namespace game {

// Turns the player's drag into routes: picks the car under the finger, records the board
// points the car will drive through and shows them as a smoothed line per car. Touches are
// read on physics steps; the lines are rebuilt each frame while a drag adds points.
class drawline : public Behaviour {
  public:
    static inline drawline* Instants = nullptr;

    // Touch projection, picking and path spacing.
    static constexpr float kRayLength = 100.0f;
    static constexpr float kPickHalfWidth = 0.3f;
    static constexpr float kPickHalfDepth = 0.5f;
    static constexpr float kRestartMarkerHeight = 0.01f;
    static constexpr float kFreshStartDistance = 1.0f;
    static constexpr float kPointSpacing = 0.2f;
    static constexpr float kContinuationSpacing = 1.0f;
    static constexpr float kFinishHalfSize = 0.3f;
    static constexpr size_t kSampleLimit = 3000;
    static constexpr float kDuplicateSqrDistance = 1e-10f;
    static constexpr float kSparkleHeight = 0.05f;

    Template pre_line;  // a drawn path: a line renderer
    WeakRef<GameObject> currentLine;
    GameObject* cubetest = nullptr;  // the finger marker
    Template partical_draw;
    // The short mark left where a route was let go off its finish.
    Template pre_reject;
    std::vector<std::string> txt_draw;  // sparkle texture per car
    Vec3 screenPosition;
    Vec3 worldPosition;
    int layersToHit = 0;
    int notDraw = 0;
    WeakRef<platform::LineRenderer> lineRenderer;
    // The working path: the index of one of multi_fingerPositions, or kDetachedPath for a
    // list of its own once a drag has ended or the stored paths were replaced.
    static constexpr int kDetachedPath = -1;
    int fingerPositions = kDetachedPath;
    std::array<std::vector<Vec2>, 4> multi_fingerPositions;
    std::vector<const platform::Material*> list_material_line;
    bool is_find_car = false;
    bool is_draw_to_end = false;
    GameObject* Car_Finded = nullptr;
    GameObject* restart_Finded = nullptr;
    std::string cartag;
    std::optional<CatmullRom> spline;
    int resolution = 8;
    bool closedLoop = false;
    bool continousDraw = false;
    bool is_have_drawing = false;

    void awake() override { Instants = this; }
    void start() override;
    void fixedUpdate() override;
    void update() override;
    ~drawline() override {
        if (Instants == this) Instants = nullptr;
    }

    GameObject* getCarWithTouch();
    void CreateLine();
    void UpdateLine();
    void AddFingerPos();
    void addEffectDraw(Vec3 pos);
    void CheckMoveOverFinish();
    // Restarts the drag of car `id` from its restart marker; only while a finger is down.
    void ClearFingerPos(int id);
    // Every car's stored path becomes a new empty list.
    void resetListFingerPos();

    // The height of car n's displayed line, so crossing lines stay apart.
    static float lineHeight(int car) { return 0.05f * static_cast<float>(car) + 0.05f; }

  private:
    std::vector<Vec2>& workingPath();
    // The index in `cartag`, or -1.
    int pickedIndex() const;
    // The index in the tag of Car_Finded, or -1.
    int foundIndex() const;
    // Casts touch 0's ray (remembering its screen point); a hit writes `point`.
    bool castTouch(int layer_mask, Vec3& point);
    void showFinger(bool show);
    // The first line object under Line_Move tagged `tag`.
    GameObject* findLine(const std::string& tag) const;
    void takeLine(GameObject* line);
    void erasePickedPath();
    // A drawn route let go off its finish: a mark where the finger left and a sound.
    void rejectRoute();
    void handleLift();
    void handleMove();
    void handleEnd();
    void refreshLine(int car, GameObject& line, bool& stop);
    // Makes `spline` hold car n's samples of its last refresh.
    void holdSplineOf(int car);

    std::vector<Vec2> detached_path_;
    int spline_car_ = kDetachedPath;  // whose samples `spline` holds
    std::array<std::optional<CatmullRom>, 4> other_splines_;
};

}  // namespace game

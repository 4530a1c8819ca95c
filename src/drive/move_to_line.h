#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"
#include "core/lose_reason.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace platform {
class Rigidbody;
struct Collision;
}  // namespace platform

namespace game {

// Drives one car along its stored path once every car has a route: out to its finish and,
// in the normal mode, back home with the baby; in the second mode it hands over the items
// its baby needs. A crash freezes the car and loses the attempt.
class moveToLine : public Behaviour {
  public:
    static inline moveToLine* Instants = nullptr;  // the car created last

    bool is_start_moving = false;     // on the drive; the step runs only while set
    bool is_moving = false;           // left the first point, heading for save_target_pos
    bool is_moving_back = false;      // carrying the baby home (normal mode)
    bool is_have_collider = false;    // crashed or made to cry: no more driving
    int countPoint = 0;               // index of the path point reached last
    bool is_collider_finish = false;  // the trip is complete
    bool is_out_line = false;         // the ground probe found no board under the car
    std::string finishTag;            // "finish_" + car index
    platform::Rigidbody* rigidbody = nullptr;
    GameObject* restart_car = nullptr;        // this car's start marker
    GameObject* Effect_Home = nullptr;        // celebration shown on completion
    GameObject* Persion_Spine = nullptr;      // the riding figure
    std::vector<GameObject*> list_item_give;  // icons above the car: baby + 3 * item type
    std::string car_tag;                      // the car index as text
    std::vector<std::string> have_item;       // picked up: "type_baby"
    std::vector<std::string> listModelUse;    // model variants of the car
    Transform* groundCheck = nullptr;         // ground probe point under the car
    int plane = 0;                            // layers that count as board ground
    float speed = 5;
    Vec3 save_target_pos;
    // The car's picture, turned to the way it drives; the body keeps its start pose, and
    // with it every contact.
    Transform* car_model = nullptr;

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    ~moveToLine() override;

    void StartGame();
    void MoveToHome();
    void checkEndGame();
    void checkOutPlane();
    void resetCar();
    void setCry();
    void CheckItemGive();
    // Icon offsets along x, one unit apart and centred on 0.
    static std::vector<float> CalculatePosItem(int lenght);

  private:
    // The stored route of this car, or null when there is none to read.
    const std::vector<Vec2>* path() const;
    // Moves the car toward save_target_pos; true once it has landed on it.
    bool stepToTarget();
    void targetPoint(const std::vector<Vec2>& points, int index);
    void faceFinish();
    void faceHome(const std::vector<Vec2>& points);
    void pickUpBaby(int count);
    void reachHome();
    // Second mode: hands over the carried items; false when one of the needs is missing.
    bool handOverItems();
    // The finish rides along on the car, its baby no longer shown at the finish.
    void carryFinish(GameObject& finish, float local_x);
    void showEffectHome();
    void crash(const platform::Collision& collision);
    // Starts the lose sequence and reports the failed level.
    void failAttempt(LoseReason reason);
    void showItemIcon(const std::string& tag);
    void playFigure(const std::string& animation);
    void setFigureOrder(int order);
    void setFigureFacing(float sign);
    GameObject* findFinish() const;

    int car_index_ = -1;
};

}  // namespace game

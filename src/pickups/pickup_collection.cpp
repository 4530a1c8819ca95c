/*
 * Gives pickups a shared way to be collected and made ready again. The two halves meet through an
 * object name: showCollectionEffect names its copy, and clearCollectionEffect finds it by that
 * name among the pickup's direct children.
 */
#include "pickups/pickup_collection.h"

#include "platform/math/quat.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "screens/sound_manager.h"

namespace game {

namespace {
constexpr std::string_view kEffectName = "par_earn";
constexpr std::string_view kIdleSparkle = "par_key";
}  // namespace

void clearCollectionEffect(GameObject& pickup) {
    for (Transform* child : pickup.transform().children()) {
        GameObject& o = child->gameObject();
        // The loop does not stop at the first match, so every leftover copy goes.
        if (o.name() == kEffectName) {
            pickup.scene().destroy(o);
        } else if (o.name() == kIdleSparkle) {
            if (auto* sparkle = o.getComponent<platform::ParticleEffect>()) sparkle->play();
        }
    }
}

void showCollectionEffect(GameObject& pickup, const Template& effect) {
    // An empty template skips only the effect; collect still plays the sound and disables contact.
    if (!effect) return;
    GameObject& copy =
        pickup.scene().instantiate(effect, {}, Quat::identity(), &pickup.transform());
    copy.setName(std::string(kEffectName));
    // Set after parenting, so the effect sits half a unit along the pickup's own y axis.
    copy.transform().setLocalPosition({0, 0.5f, 0});
    copy.transform().setLocalRotation(Quat::identity());
}

void collect(GameObject& pickup, const Template& effect) {
    if (Sound_Manager::Instance) Sound_Manager::Instance->playSoundKey();
    showCollectionEffect(pickup, effect);
    // Kinematic first, then no collider: the pickup stays in place while its caller animates it
    // away.
    if (auto* body = pickup.getComponent<platform::Rigidbody>()) body->is_kinematic = true;
    if (auto* box = pickup.getComponent<platform::BoxCollider>()) box->setEnabled(false);
}

}  // namespace game

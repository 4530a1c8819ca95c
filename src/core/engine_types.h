#pragma once

// The engine names the game's components use every day.
#include "platform/loop/engine.h"
#include "platform/loop/routine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

namespace game {
using platform::Behaviour;
using platform::EndOfFrame;
using platform::Engine;
using platform::GameObject;
using platform::NextFrame;
using platform::Quat;
using platform::Routine;
using platform::Scene;
using platform::Template;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
using platform::WaitSeconds;
using platform::WaitUntil;
using platform::WeakRef;
}  // namespace game

#pragma once

// The engine names the game's components use every day, declared only: a header includes the
// engine header of a type it needs whole, and a .cpp file includes what it uses, so a small
// header stays small.
namespace platform {
class Behaviour;
class Engine;
class GameObject;
class Routine;
class Scene;
class Transform;
struct EndOfFrame;
struct NextFrame;
struct Quat;
struct Template;
struct Vec2;
struct Vec3;
struct WaitSeconds;
struct WaitUntil;
template <class T>
class WeakRef;
}  // namespace platform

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

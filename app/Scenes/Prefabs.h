// Templates shared by several scenes: the persistent curtain and the local black fade.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Merrowind {

struct Prefabs {
  /// The curtain: its own canvas above every scene, two drapes and a valance, its animator.
  static engine::GameObject* Curtain(engine::Transform* parent);
  /// A full-screen black cover with "fadein"/"fadeout" animations, clear until turned.
  static engine::GameObject* FadeBlack(engine::Transform* parent);
};

}  // namespace Merrowind

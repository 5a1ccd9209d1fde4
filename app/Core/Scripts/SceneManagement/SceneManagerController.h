// The per-scene controller every screen leaves through: it records the target, closes the
// curtain and loads the target when the curtain reports closed.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Merrowind {

class TimeController;

class SceneManagerController : public engine::Component {
public:
  static inline SceneManagerController* Instance = nullptr;

  /// The curtain state asked for on the first frame (true = closed).
  bool _turnAtStart = true;
  /// Whether this scene drives the curtain on its first frame.
  bool showTelonOnThisScene = false;
  std::string _nextScene;
  std::string _backScene;
  /// The scene's play timer, if it has one.
  engine::Ref<TimeController> timer;

  /// Changes to name, through the curtain unless changeDirect; an empty name is ignored.
  void ChangeScene(const std::string& name, bool changeDirect);
  /// ChangeScene through the curtain, in the one-argument form buttons use.
  void ChangeSceneFromEButton(const std::string& name);
  void ChangeNext();
  /// Sends the play time first when the scene has a timer.
  void ChangeBack();
  void SetNext(const std::string& name);
  /// Loads the pending scene at once.
  void ChangeSceneNow();

  const std::string& GetSceneToLoad() const { return _sceneToLoad; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

private:
  std::string _sceneToLoad;
};

}  // namespace Merrowind

// The egg on screen: one egg's pictures and the stage whose picture it shows.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace Merrowind::Learning {

class EggData;

class Egg : public engine::Component {
public:
  /// Takes another egg's pictures (the picture changes at the next UpdateImage).
  void SetData(std::shared_ptr<const EggData> data);
  /// Sets the stage whose picture the next UpdateImage shows.
  void SetStage(int stage) { _stage = stage; }
  int GetStage() const { return _stage; }
  const std::shared_ptr<const EggData>& GetData() const { return _eggData; }
  /// Shows the picture of the current stage (the last picture past the end).
  void UpdateImage();
  /// UpdateImage after time seconds.
  void UpdateWithDelay(float time);

protected:
  void Awake() override;

private:
  int _stage = 0;
  std::shared_ptr<const EggData> _eggData;
  engine::Ref<engine::Image> _image;
};

}  // namespace Merrowind::Learning

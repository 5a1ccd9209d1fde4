// The panel that shows a fresh capture: save it once per showing, or share it behind the parental
// gate. Each showing also writes the share copy (the picture in a frame, drawn off screen) to the
// cache folder. Capturing is Screenshoot's; the gate and the share sheet are their own modules'.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace Korrin::UI {
class Share;
}

namespace Merrowind {
class PanelAnimation;
class ParentalShare;
}  // namespace Merrowind

namespace Merrowind::ArtGames {

class SnapShotPanel : public engine::Component {
public:
  /// Name of the share copy in the cache folder.
  static constexpr const char* SHARE_FILE = "/ShareDraw.png";
  /// Seconds between drawing the framed copy and writing it.
  static constexpr float SHARE_WRITE_DELAY = 0.1f;

  engine::Ref<engine::Image> _snapShot;
  engine::Ref<Merrowind::PanelAnimation> _animationPanel;
  engine::Ref<engine::Button> _shareBtn;
  engine::Ref<engine::Button> _saveBtn;
  /// Shown once saved (the "saved" mark).
  engine::Ref<engine::GameObject> _saveDisableObject;
  /// Shown once saved, over the save button, so taps on it do nothing.
  engine::Ref<engine::GameObject> _blockerButton;
  engine::Ref<Merrowind::ParentalShare> _parental;
  engine::Ref<Korrin::UI::Share> _share;
  /// The framing rig of the share copy, active only while the copy is made.
  engine::Ref<engine::Camera> _embeedCamera;
  engine::Ref<engine::Canvas> _canvasEmbed;
  /// The framed area read back, frame included.
  engine::Ref<engine::RectTransform> _rectransForm;
  engine::Ref<engine::Image> _imageToEmbeed;
  std::shared_ptr<engine::RenderTexture> _renderTexture;

  /// Saves the capture (picture and thumbnail); then saving is off until the panel shows again.
  void SavePicture();
  /// Opens the sharing gate; passing it shares the share copy.
  void Share();
  /// Shows sprite as the capture.
  void SetImage(std::shared_ptr<engine::Sprite> sprite);
  engine::Ref<Merrowind::PanelAnimation> AnimationPanel() const { return _animationPanel; }
  /// True once this showing's share copy has been written.
  bool IsShareCopyWritten() const { return _shareCopyWritten; }
  /// The share copy's path in the cache folder.
  static std::string ShareCopyPath();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Routine MakeShareCopy();
  void SetFramingActive(bool active);

  bool _shareCopyWritten = false;
};

}  // namespace Merrowind::ArtGames

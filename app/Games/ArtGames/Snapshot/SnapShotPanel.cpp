/*
 * Gives each showing of the panel a fresh start and makes a framed PNG of its picture in the
 * background. Enabling clears the saved state and starts a coroutine, which takes the sprite from
 * the panel's image, draws it through the framing rig, reads the pixels back and writes them to
 * the cache. The sprite is taken before the coroutine's first wait, so one set later in the same
 * showing appears on the panel but not in the share copy. Saving is separate: it goes through the
 * Screenshoot instance and does not touch the share copy.
 */
#include "Games/ArtGames/Snapshot/SnapShotPanel.h"

#include "Core/Scripts/Animations/PanelAnimation.h"
#include "Games/ArtGames/Snapshot/FileSystem.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Modules/Parental/ParentalShare.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/image/CpuImage.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

using namespace engine;

std::string SnapShotPanel::ShareCopyPath() { return Paths::Main().GetCacheFolder() + SHARE_FILE; }

void SnapShotPanel::OnEnable() {
  if (_saveBtn) {
    _saveBtn->interactable = true;
    if (auto* anim = _saveBtn->GetGameObject()->GetComponent<Animator>()) anim->SetEnabled(true);
  }
  if (_saveDisableObject) _saveDisableObject->SetActive(false);
  if (_blockerButton) _blockerButton->SetActive(false);
  _shareCopyWritten = false;
  StartCoroutine(MakeShareCopy());
}

// Covers a panel hidden while MakeShareCopy is still waiting, so the rig goes off without the
// coroutine having to reach its own switch-off.
void SnapShotPanel::OnDisable() { SetFramingActive(false); }

void SnapShotPanel::SetImage(std::shared_ptr<Sprite> sprite) {
  if (_snapShot) _snapShot->sprite = std::move(sprite);
}

void SnapShotPanel::SavePicture() {
  // The disabled button doubles as the "already saved" flag, so a direct call after a save does
  // nothing either.
  if (_saveBtn && !_saveBtn->interactable) return;
  if (Screenshoot* shot = Screenshoot::Instance) {
    const bool picture = shot->SavePicture();
    // The thumbnail is tried only after the picture has been saved.
    const bool mini = picture && shot->SaveMiniPic();
    // A failed save keeps the button, so the child can try again rather than see "saved".
    if (!picture || !mini) {
      Log::Error("The drawing could not be saved");
      return;
    }
  }
  // Saved once per showing of the panel.
  if (_saveBtn) {
    _saveBtn->interactable = false;
    if (auto* anim = _saveBtn->GetGameObject()->GetComponent<Animator>()) anim->SetEnabled(false);
  }
  if (_saveDisableObject) _saveDisableObject->SetActive(true);
  if (_blockerButton) _blockerButton->SetActive(true);
}

void SnapShotPanel::Share() {
  if (_parental) _parental->Show();
}

void SnapShotPanel::SetFramingActive(bool active) {
  if (_canvasEmbed) _canvasEmbed->GetGameObject()->SetActive(active);
  if (_embeedCamera) _embeedCamera->GetGameObject()->SetActive(active);
}

Routine SnapShotPanel::MakeShareCopy() {
  // Without the complete rig no copy is made, and _shareCopyWritten stays false from OnEnable.
  if (!_embeedCamera || !_rectransForm || !_renderTexture) co_return;
  if (_imageToEmbeed && _snapShot) _imageToEmbeed->sprite = _snapShot->sprite;
  SetFramingActive(true);
  co_await EndOfFrame();
  // Brings the newly activated canvas up to date before its corners are measured.
  Canvas::ForceUpdateCanvases();
  Vector3 corners[4];
  _rectransForm->GetWorldCorners(corners);
  const Vector3 bottomLeft = _embeedCamera->WorldToScreenPoint(corners[0]);
  const Vector3 topRight = _embeedCamera->WorldToScreenPoint(corners[2]);
  // Only the origin is cut to a whole pixel. Corners at x 10.7 and 110.7 give a left edge of 10
  // and a width of 100.
  const Rect area(static_cast<float>(static_cast<int>(bottomLeft.x)),
                  static_cast<float>(static_cast<int>(bottomLeft.y)), topRight.x - bottomLeft.x,
                  topRight.y - bottomLeft.y);
  std::optional<CpuImage> image;
  if (Screenshoot::RenderFrameNow()) {
    PixelBuffer pixels = _renderTexture->ReadPixels(area);
    if (!pixels.IsEmpty()) image = CpuImage::FromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
  }
  co_await Wait(SHARE_WRITE_DELAY);
  SetFramingActive(false);
  // Tested after the rig is off, so a failed draw does not leave it active.
  if (!image) {
    Log::Warning("The share copy could not be drawn");
    co_return;
  }
  const std::vector<uint8_t> png = image->EncodePng(false);
  // An empty encoding counts as a failure and writes no file.
  _shareCopyWritten = !png.empty() && FileSystem::SaveFile(ShareCopyPath(), png);
}

}  // namespace Merrowind::ArtGames

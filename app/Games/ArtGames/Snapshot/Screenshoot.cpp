/*
 * Runs a capture from the request to the saved files. Capture measures the area and starts a
 * coroutine, which waits for the tools to hide, measures again, renders and reads the frame, and
 * makes a large and a small picture from that one read. The results stay in memory, in the drawing
 * and in miniTexture, until SavePicture and SaveMiniPic write them as two separate steps. A flag
 * keeps captures from overlapping.
 */
#include "Games/ArtGames/Snapshot/Screenshoot.h"

#include <algorithm>

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Snapshot/FileSystem.h"
#include "Games/ArtGames/Snapshot/TextureScaler.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RenderPipeline.h"

namespace Merrowind::ArtGames {

using namespace engine;

namespace {

// The sizes are worked out in single precision on purpose: 1300 * 0.7f is exactly 910 there, while
// the double product 909.99998... would truncate to 909.
Screenshoot::PixelSize Scaled(int width, int height, float scale) {
  const float w = static_cast<float>(width) * scale;
  const float h = static_cast<float>(height) * scale;
  // The cast truncates, and the floor of 1 keeps a very thin area from losing a side: 5 pixels at
  // 0.15 would be 0 and becomes 1.
  return {std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h))};
}

std::optional<CpuImage> ImageOf(const Texture& texture) {
  return CpuImage::FromPixels(texture.GetWidth(), texture.GetHeight(), texture.GetPixels());
}

bool WritePng(const Texture* texture, const std::string& folder, const std::string& path) {
  if (!texture || path.empty()) return false;
  const auto image = ImageOf(*texture);
  if (!image) return false;
  const std::vector<uint8_t> png = image->EncodePng(false);
  // The folder is made only once there is something encoded to put in it.
  if (png.empty() || !FileSystem::CreateDirectory(folder)) return false;
  return FileSystem::SaveFile(path, png);
}

}  // namespace

void Screenshoot::Awake() { Instance = this; }

void Screenshoot::OnDisable() { _capturing = false; }  // its routine stops with it

void Screenshoot::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::shared_ptr<DrawModule> Screenshoot::Module() const {
  if (drawModule) return drawModule;
  return DrawModuleInstance::Instance ? DrawModuleInstance::Instance->DrawModule() : nullptr;
}

Screenshoot::PixelSize Screenshoot::FullSize(int width, int height) {
  // A 1920 by 1080 capture becomes 1344 by 756; one 1279 wide keeps its size.
  if (width >= FULL_REDUCE_FROM) return Scaled(width, height, FULL_SCALE);
  return {width, height};
}

Screenshoot::PixelSize Screenshoot::MiniSize(int width, int height) {
  // The scale drops at the limit, so a wider capture can have a smaller thumbnail: 999 wide gives
  // 349, 1000 wide gives 150.
  return Scaled(width, height, width < MINI_SMALL_BELOW ? MINI_SMALL_SCALE : MINI_LARGE_SCALE);
}

bool Screenshoot::Measure() {
  if (!rt) return false;
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  Canvas* canvas = rt->GetComponentInParent<Canvas>();
  Camera* camera = canvas && canvas->GetRootCanvas() ? canvas->GetRootCanvas()->GetEventCamera() : nullptr;
  const Vector2 bottomLeft = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  // An area partly off the screen is captured where it is on it.
  const float screenW = static_cast<float>(Display::GetWidth());
  const float screenH = static_cast<float>(Display::GetHeight());
  // Clamping both edges leaves the visible part: -50 to 700 on a screen 1000 wide becomes 0 to
  // 700. An area wholly outside has both edges on the same border, so its size is 0 and the
  // measure fails.
  const float x0 = std::clamp(bottomLeft.x, 0.0f, screenW), x1 = std::clamp(topRight.x, 0.0f, screenW);
  const float y0 = std::clamp(bottomLeft.y, 0.0f, screenH), y1 = std::clamp(topRight.y, 0.0f, screenH);
  widht = x1 - x0;
  height = y1 - y0;
  pointx = static_cast<int>(x0);
  pointY = static_cast<int>(y0);
  return widht >= 1.0f && height >= 1.0f;
}

void Screenshoot::Capture() {
  if (_capturing) return;
  if (!Measure()) {
    Log::Warning("Nothing to capture: the drawing area is not on the screen");
    return;
  }
  // Set before the event, so a listener that calls Capture again is turned away.
  _capturing = true;
  CaptureStartEvent.Raise();
  StartCoroutine(CaptureRoutine());
}

bool Screenshoot::RenderFrameNow() {
  Application* app = Application::Current();
  if (!app) return false;
  RenderPipeline::Main().Render(app->GetRenderer());
  return true;
}

std::optional<CpuImage> Screenshoot::ReadScreen(int x, int y, int width, int height) {
  Application* app = Application::Current();
  if (!app || width < 1 || height < 1) return std::nullopt;
  PixelBuffer pixels = app->GetRenderer().ReadPixels(Rect(
      static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)));
  if (pixels.IsEmpty()) return std::nullopt;
  // Every fourth byte is alpha; setting it to 255 keeps the screen's own alpha out of the picture.
  for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return CpuImage::FromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
}

Routine Screenshoot::CaptureRoutine() {
  // Gives the hiding that CaptureStartEvent set off time to finish before the frame is read.
  co_await Wait(HIDE_SECONDS);
  co_await EndOfFrame();
  // Measured again: the screen may have changed size while the tools hid.
  std::optional<CpuImage> full;
  if (Measure() && RenderFrameNow())
    full = ReadScreen(pointx, pointY, static_cast<int>(widht), static_cast<int>(height));
  std::optional<CpuImage> mini = full;  // the same frame, so the same pixels as a second read
  if (full) {
    const PixelSize size = FullSize(full->GetWidth(), full->GetHeight());
    // Comparing the width is enough: from 1280 up the reduced width differs, and below that
    // neither side changes.
    if (size.width != full->GetWidth()) TextureScaler::Point(*full, size.width, size.height);
    // The copy was taken before the reduction, so the thumbnail is sized from the captured width:
    // 1920 by 1080 gives 288 by 162, not a fraction of 1344.
    const PixelSize miniSize = MiniSize(mini->GetWidth(), mini->GetHeight());
    TextureScaler::Bilinear(*mini, miniSize.width, miniSize.height);
  }
  co_await Wait(SETTLE_SECONDS);
  const auto module = Module();
  // Without a picture or a drawing to hold it, the earlier SavedSprite and miniTexture stay as
  // they were.
  if (full && module && module->Draw) {
    DrawData& draw = *module->Draw;
    draw.SavedTexture =
        Texture::FromPixels(full->GetWidth(), full->GetHeight(), full->GetPixels().data(), "SavedDrawing");
    draw.SavedSprite = Sprite::Create(draw.SavedTexture);
    miniTexture =
        Texture::FromPixels(mini->GetWidth(), mini->GetHeight(), mini->GetPixels().data(), "SavedMini");
  } else {
    Log::Warning(full ? "Capture has no drawing to keep it" : "Capture could not read the screen");
  }
  // Cleared before the event, so a listener may start another capture. The event is raised after a
  // failed read too, because the screen brings its tools back on it.
  _capturing = false;
  CaptureEndsEvent.Raise();
}

bool Screenshoot::SavePicture() {
  const auto module = Module();
  if (!module || !module->Draw || !module->Draw->SavedSprite) return false;
  return WritePng(module->Draw->SavedSprite->GetTexture().get(), module->DirectoryPath(), module->FilePath());
}

bool Screenshoot::SaveMiniPic() {
  const auto module = Module();
  if (!module || !module->Draw || !miniTexture) return false;
  // The drawing's thumbnail fields change only after the file is written, so a failed save leaves
  // the previous thumbnail in place.
  if (!WritePng(miniTexture.get(), module->DirectoryPath(), module->FilePathMini())) return false;
  module->Draw->SavedMinTexture = miniTexture;
  module->Draw->SavedMinSprite = Sprite::Create(miniTexture);
  return true;
}

}  // namespace Merrowind::ArtGames

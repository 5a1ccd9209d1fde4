// Captures a drawing from the screen: measures the drawing area in screen pixels, reads it after
// the screen has hidden its tools, keeps a reduced picture and a thumbnail, and writes them as the
// drawing's saved files. Hiding and showing the tools is the screen's (it listens to the events).
#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/image/CpuImage.h"

namespace engine {
class RectTransform;
class Texture;
}  // namespace engine

namespace Merrowind::ArtGames {

class DrawModule;

class Screenshoot : public engine::Component {
public:
  /// The capture of the drawing screen; cleared when destroyed.
  static inline Screenshoot* Instance = nullptr;
  /// Raised when a capture begins, so the screen hides what must not be in the picture.
  static inline engine::Event<> CaptureStartEvent;
  /// Raised when the capture is done (the drawing's SavedSprite holds it when it succeeded).
  static inline engine::Event<> CaptureEndsEvent;

  /// Captures at least this wide (pixels) are stored reduced to FULL_SCALE.
  static constexpr int FULL_REDUCE_FROM = 1280;
  static constexpr float FULL_SCALE = 0.7f;
  /// Thumbnails of captures narrower than this (pixels) are MINI_SMALL_SCALE, others MINI_LARGE_SCALE.
  static constexpr int MINI_SMALL_BELOW = 1000;
  static constexpr float MINI_SMALL_SCALE = 0.35f;
  static constexpr float MINI_LARGE_SCALE = 0.15f;
  /// Seconds given to the screen to hide its tools before reading.
  static constexpr float HIDE_SECONDS = 0.3f;
  /// Seconds between reading and handing the picture over.
  static constexpr float SETTLE_SECONDS = 0.2f;

  struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
  };

  /// The rectangle to capture: the drawing area.
  engine::Ref<engine::RectTransform> rt;
  /// The last measured rectangle, screen pixels from the bottom-left (clamped to the screen).
  int pointx = 0;
  int pointY = 0;
  float widht = 0.0f;
  float height = 0.0f;
  /// The thumbnail of the last capture.
  std::shared_ptr<engine::Texture> miniTexture;
  /// The drawing captured; none means the DrawModuleInstance's.
  std::shared_ptr<ArtGames::DrawModule> drawModule;

  /// Measures rt and, when it covers a pixel or more, starts the capture (ignored while one runs).
  void Capture();
  /// True from Capture until CaptureEndsEvent.
  bool IsCapturing() const { return _capturing; }
  /// Writes the captured picture as an RGB PNG to the drawing's FilePath, making its folder.
  bool SavePicture();
  /// Writes the thumbnail as an RGB PNG to the drawing's FilePathMini.
  bool SaveMiniPic();
  /// Fills pointx, pointY, widht, height from rt's corners, clamped to the screen; false when the
  /// result is under one pixel either way (or there is no rt).
  bool Measure();

  /// The stored size of a capture of this size: FULL_SCALE from FULL_REDUCE_FROM wide, else as is.
  static PixelSize FullSize(int width, int height);
  /// The thumbnail size of a capture of this size.
  static PixelSize MiniSize(int width, int height);
  /// Draws the current frame again into the screen target, unpresented, so what it shows can be
  /// read back whether or not the frame was drawn (the test host draws frames only on demand).
  static bool RenderFrameNow();
  /// The screen pixels of the area (pixels from the bottom-left) as an opaque image; none when
  /// there is no app drawing or the area is off the screen.
  static std::optional<engine::CpuImage> ReadScreen(int x, int y, int width, int height);

protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  std::shared_ptr<ArtGames::DrawModule> Module() const;
  engine::Routine CaptureRoutine();

  bool _capturing = false;
};

}  // namespace Merrowind::ArtGames

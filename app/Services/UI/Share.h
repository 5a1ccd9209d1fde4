// Hands a picture, a link or a text to the device's share sheet (ISharer::Main()). The pictures
// are written to the cache folder first; where they come from is the scene's data.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Korrin::UI {

/// Wired to share buttons; the picture routines take two frames (prepare, then write and share).
class Share : public engine::Component {
public:
  /// File name, in the cache folder, of a picture shared from a sprite or a resource.
  static constexpr const char* IMAGE_SHARE = "/ImageShare.png";
  /// File name, in the cache folder, of the drawing the drawing screen writes before sharing.
  static constexpr const char* SHARE_DRAW = "/ShareDraw.png";

  std::shared_ptr<engine::Sprite> spriteImage;
  /// A web or store link to share.
  std::string Link;
  /// Resource path of a picture to share.
  std::string ImageSource;
  std::string TextTOShare;
  /// An image whose sprite can be shared.
  engine::Ref<engine::Image> image;
  /// A localised label whose current text is the message.
  engine::Ref<engine::Text> textTranslation;

  /// Shares the text Link.
  void ShareLink();
  /// Shares TextTOShare.
  void ShareText();
  /// Shares the picture at ImageSource as cache + "/ImageShare.png", with no text.
  void ShareImage();
  /// Shares spriteImage as cache + "/ImageShare.png" with TextTOShare.
  void ShareImageAndText();
  /// Shares cache + "/ShareDraw.png" with the label's text + " " + Link.
  void ShareEmbedImage();

  /// Writes the sprite's own region of its texture to path as a PNG; false when it cannot.
  static bool WriteSpritePng(const engine::Sprite& sprite, const std::string& path);

private:
  engine::Routine ShareImageRoutine();
  engine::Routine ShareImageAndTextRoutine();
  engine::Routine ShareEmbedImageRoutine();
  // Opens the share sheet and, when a copy was kept, tells the user where.
  void Send(const std::string& file, const std::string& text);
};

}  // namespace Korrin::UI

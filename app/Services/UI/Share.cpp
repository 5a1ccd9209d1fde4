/*
 * Cuts a sprite's region out of its texture into a PNG in the cache folder, then hands that file,
 * a text or both to the sharer. The link and text calls go straight to Send. The picture calls
 * start a routine that settles its path, waits one frame and then calls Send, and two of them
 * write the PNG just before that.
 */
#include "Services/UI/Share.h"

#include "Services/UI/ISharer.h"
#include "Services/UI/ShareNote.h"
#include "engine/core/Log.h"
#include "engine/image/CpuImage.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korrin::UI {

using namespace engine;

bool Share::WriteSpritePng(const Sprite& sprite, const std::string& path) {
  const std::shared_ptr<Texture>& texture = sprite.GetTexture();
  if (!texture) return false;
  const std::vector<uint8_t>& pixels = texture->GetPixels();
  const int tw = texture->GetWidth(), th = texture->GetHeight();
  // Four bytes per pixel are assumed here and in the copy below; a buffer of another size is
  // refused before it is indexed.
  if (pixels.size() != static_cast<size_t>(tw) * th * 4) return false;
  const Rect r = sprite.GetRect();
  const int x0 = static_cast<int>(r.x), w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  // The sprite's rect is y-up from the bottom; the pixels are rows from the top.
  const int top = th - static_cast<int>(r.y) - h;
  // In a texture 100 rows high, a rect with y 10 and height 30 gives top 60, so rows 60 to 89 are
  // copied.
  if (w <= 0 || h <= 0 || x0 < 0 || top < 0 || x0 + w > tw || top + h > th) return false;
  CpuImage out(w, h, {0, 0, 0, 0});
  if (out.IsEmpty()) return false;
  uint8_t* dst = out.GetPixelData();
  for (int y = 0; y < h; ++y) {
    // Rows are copied singly because the source advances by the texture's width and the output by
    // the sprite's.
    std::copy_n(&pixels[(static_cast<size_t>(top + y) * tw + x0) * 4], static_cast<size_t>(w) * 4,
                dst + static_cast<size_t>(y) * w * 4);
  }
  return out.SavePng(path);
}

void Share::Send(const std::string& file, const std::string& text) {
  const ShareResult result = ISharer::Main().Open({file, text});
  // An empty SavedPath means there is no kept copy to report, so no note appears.
  if (!result.SavedPath.empty())
    ShareNote::Show(ShareNote::SavedText(result.SavedPath, Paths::Main().GetHomeFolder()));
}

void Share::ShareLink() { Send("", Link); }

void Share::ShareText() { Send("", TextTOShare); }

void Share::ShareImage() { StartCoroutine(ShareImageRoutine()); }

void Share::ShareImageAndText() { StartCoroutine(ShareImageAndTextRoutine()); }

void Share::ShareEmbedImage() {
  // This replaces TextTOShare, so a later ShareText sends this message too.
  TextTOShare = (textTranslation ? textTranslation->text : std::string()) + " " + Link;
  StartCoroutine(ShareEmbedImageRoutine());
}

Routine Share::ShareImageRoutine() {
  std::shared_ptr<Sprite> picture = Resources::Load<Sprite>(ImageSource);
  const std::string path = Paths::Main().GetCacheFolder() + IMAGE_SHARE;
  co_await NextFrame();
  if (picture) WriteSpritePng(*picture, path);
  Send(path, "");
}

Routine Share::ShareImageAndTextRoutine() {
  // Holding its own pointer keeps the sprite alive over the wait, even if spriteImage is
  // reassigned; TextTOShare is read only after it.
  std::shared_ptr<Sprite> picture = spriteImage;
  const std::string path = Paths::Main().GetCacheFolder() + IMAGE_SHARE;
  co_await NextFrame();
  if (picture) WriteSpritePng(*picture, path);
  Send(path, TextTOShare);
}

Routine Share::ShareEmbedImageRoutine() {
  const std::string path = Paths::Main().GetCacheFolder() + SHARE_DRAW;
  co_await NextFrame();
  Send(path, TextTOShare);
}

}  // namespace Korrin::UI

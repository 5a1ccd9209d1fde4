/*
 * Draws the uvRect part of a texture across the whole rect, or a plain tinted quad when there is
 * no texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!texture || !rt) return;
  // Joined anchors make the size delta the full size: a 256-pixel-wide texture with a uv width of
  // 0.5 gives 128.
  rt->SetAnchorMax(rt->GetAnchorMin());
  rt->SetSizeDelta({texture->GetWidth() * uvRect.width, texture->GetHeight() * uvRect.height});
}

void RawImage::OnDraw(const UIDrawContext& ctx, const Affine2D& m, Color tint, bool) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect rect = rt->GetRect();
  if (!texture) {
    ctx.renderer->FillQuad(rect, m, tint);
    return;
  }
  const float w = static_cast<float>(texture->GetWidth()), h = static_cast<float>(texture->GetHeight());
  // Converts fractions to pixels without clamping them to the texture.
  Rect src(uvRect.x * w, uvRect.y * h, uvRect.width * w, uvRect.height * h);
  ctx.renderer->DrawTexture(*texture, src, rect, m, tint);
}

}  // namespace engine

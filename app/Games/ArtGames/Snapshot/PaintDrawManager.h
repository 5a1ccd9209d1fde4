// The page of a drawing screen: the picture under the strokes and the last saved drawing over it,
// filled when the screen opens, and throwing the saved drawing away. Drawing is the tool manager's.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Merrowind::ArtGames {

class DrawArea;
class DrawModuleInstance;

class PaintDrawManager : public engine::Component {
public:
  /// The page manager of the drawing screen; cleared when destroyed.
  static inline PaintDrawManager* Instance = nullptr;

  /// The page picture under the strokes.
  engine::Ref<engine::SpriteRenderer> _originalImage;
  /// The previously saved drawing, over the page.
  engine::Ref<engine::SpriteRenderer> _lastImage;
  engine::Ref<DrawArea> _drawArea;
  /// The drawing's module holder; none means DrawModuleInstance::Instance.
  engine::Ref<DrawModuleInstance> _drawModuleInstance;
  /// The size both page images are stretched to, world units (centred on their parent).
  engine::Vector2 pageSize{12.0f, 8.3f};

  /// Empties the page: no saved drawing shown, files and saved slots gone, the page picture back
  /// on a decorating page, every stroke and sticker destroyed with the history.
  void DeleteDraw();
  /// Shows sprite on renderer stretched over size (world units) around the renderer's parent,
  /// whatever the sprite's pivot; none shows nothing.
  static void ShowOn(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Sprite> sprite,
                     engine::Vector2 size);

protected:
  void Awake() override;
  /// Opening the page: the saved drawing over it, or as the page itself when decorating.
  void Start() override;
  void OnDestroy() override;

private:
  DrawModuleInstance* Holder() const;
};

}  // namespace Merrowind::ArtGames

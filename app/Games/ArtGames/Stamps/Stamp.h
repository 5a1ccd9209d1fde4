// A sticker's anchor in the drawing contents: its undo-history entry. It owns the visible
// handle, hides it when undone, destroys it when discarded and erases itself on the handle's request.
#pragma once
#include "Games/ArtGames/Draw/IHistoryNumbered.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace Merrowind::ArtGames {

class StampHandler;

class Stamp : public engine::Component, public IHistoryNumbered {
public:
  static constexpr const char* NAME = "Stamp";

  /// The sticker's index in the undo history (erasing removes that entry).
  int sortingOrder = 0;

  /// Moves under parent and to a world position of the parent's space.
  void Setup(engine::Transform* parent, engine::Vector3 position);
  /// Takes the handle: it moves to this anchor's place on screen and is listened to.
  void SetStampHandler(StampHandler* handler);
  StampHandler* GetStampHandler() const { return _stampHandler.Get(); }
  /// Hides handle and anchor and asks the tool manager to erase this entry.
  void OnEraser();
  void SetHistoryIndex(int index) override { sortingOrder = index; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  engine::Ref<StampHandler> _stampHandler;
};

}  // namespace Merrowind::ArtGames

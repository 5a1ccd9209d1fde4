// The result box: it takes a dropped number, shows it, and empties itself again after a wrong
// answer or when tapped. Judging the number is the result handler's job.
#pragma once
#include <cstdint>

#include "Games/SumaResta/Scripts/PickupSystem/IResultDropeable.h"
#include "Games/SumaResta/Scripts/PickupSystem/ResultEnter.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Merrowind::Pandelby::SumaResta {

class ResultNumber : public engine::Component, public IResultDropeable {
public:
  /// Seconds a wrong number stays in the box.
  static constexpr float ERROR_CLEAR_DELAY = 0.85f;

  /// Scene data: the box's button, its empty and filled looks and the number label.
  engine::Ref<engine::Button> Btn;
  engine::Ref<engine::Image> emptyImage;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Text> numberText;
  ResultEnter resultEnter;

  /// Holds n (n < 0 = empty): the filled look and the label for a number, the empty look otherwise.
  void SetNumber(int n);
  /// Empties a filled box (the box's own button, and the clearing after a wrong answer).
  void OnClickBtn();
  /// A wrong number: the box empties itself 0.85 s later, unless another number came in meanwhile.
  void OnError();
  /// Empties the box at once.
  void Clean();
  /// Shows or hides the box.
  void ShowHide(bool shown);
  void DropMeNumber(int number) override;

protected:
  void Awake() override;

private:
  /// Counts the numbers put in the box, so a delayed clearing knows whether its number is still there.
  uint64_t _entry = 0;
};

}  // namespace Merrowind::Pandelby::SumaResta

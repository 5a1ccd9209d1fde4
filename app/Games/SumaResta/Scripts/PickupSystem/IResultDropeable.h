// What a number can be dropped on: the result box takes the number dragged onto it.
#pragma once

namespace Merrowind::Pandelby::SumaResta {

class IResultDropeable {
public:
  virtual ~IResultDropeable() = default;
  /// A number was let go over this target.
  virtual void DropMeNumber(int number) = 0;
};

}  // namespace Merrowind::Pandelby::SumaResta

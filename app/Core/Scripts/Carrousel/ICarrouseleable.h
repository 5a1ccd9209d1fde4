// What a paged screen's carousel offers the code that drives it.
#pragma once

namespace Merrowind {

class ICarrouseleable {
public:
  virtual ~ICarrouseleable() = default;
  virtual void Clean() = 0;
  virtual void InitPoints() = 0;
  virtual void SetIndex(int index) = 0;
  virtual void ChangePage(bool next) = 0;
  virtual void SetPositionByIndex(int index) = 0;
};

/// A page that knows whether it is the one shown.
class ICarrrouselPageable {
public:
  virtual ~ICarrrouselPageable() = default;
  virtual void SetSelect(bool selected) = 0;
};

}  // namespace Merrowind

// What the result box holds: whether a number is in it and which (-1 = none).
#pragma once

namespace Merrowind::Pandelby::SumaResta {

struct ResultEnter {
  bool isEnter = false;
  int numberEnter = -1;
};

}  // namespace Merrowind::Pandelby::SumaResta

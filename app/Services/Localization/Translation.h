// One translated text of a dictionary: its id and the text in the dictionary's language.
#pragma once
#include <string>

namespace Korrin::Localization {

/// An id and its text.
struct Translation {
  std::string id;
  std::string value;  ///< UTF-8
};

}  // namespace Korrin::Localization

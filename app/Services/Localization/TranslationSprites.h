// One translated image of a dictionary: its id and the picture for the dictionary's language.
#pragma once
#include <string>

namespace Korrin::Localization {

/// An id and its picture, named by sprite resource path ("Localization/Spanish/GoodJob").
/// The manager loads the sprite when it takes the dictionary, so only the current language's
/// pictures are held.
struct TranslationSprites {
  std::string id;
  std::string value;
};

}  // namespace Korrin::Localization

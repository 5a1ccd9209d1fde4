// A place an answer can be dropped on. The answer arrives as its text form; what the place
// does with it is its own.
#pragma once
#include <string>

class IAnswerDropeable {
public:
  virtual ~IAnswerDropeable() = default;
  /// Takes the text of an answer let go over this place.
  virtual void DropMeAnAnswer(const std::string& value) = 0;
};

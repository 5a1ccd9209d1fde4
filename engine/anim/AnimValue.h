// The value a keyframe holds (float, Vector2, Vector3, Color, bool or string) and the conversions
// property setters need. Interpolating values is the track's job; applying them is the bindings'.
#pragma once
#include <string>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The kinds of value a track can animate.
enum class AnimValueType { Float, Vector2, Vector3, Color, Bool, String };

/// One animated value; the numeric kinds are also seen as 1 to 4 float channels for blending.
class AnimValue {
 public:
  static constexpr int MAX_CHANNELS = 4;

  AnimValue() : _value(std::in_place_type<float>, 0.0f) {}
  AnimValue(float v) : _value(std::in_place_type<float>, v) {}  // NOLINT: values read like literals
  AnimValue(double v) : _value(std::in_place_type<float>, static_cast<float>(v)) {}    // NOLINT
  AnimValue(int v) : _value(std::in_place_type<float>, static_cast<float>(v)) {}       // NOLINT: 1 means 1.0f
  AnimValue(Vector2 v) : _value(std::in_place_type<Vector2>, v) {}                     // NOLINT
  AnimValue(Vector3 v) : _value(std::in_place_type<Vector3>, v) {}                     // NOLINT
  AnimValue(Color v) : _value(std::in_place_type<Color>, v) {}                         // NOLINT
  AnimValue(bool v) : _value(std::in_place_type<bool>, v) {}                           // NOLINT
  AnimValue(std::string v) : _value(std::in_place_type<std::string>, std::move(v)) {}  // NOLINT
  AnimValue(const char* v) : AnimValue(std::string(v ? v : "")) {}  // NOLINT: else it would turn into a bool

  /// The kind of value held.
  AnimValueType GetType() const { return static_cast<AnimValueType>(_value.index()); }
  /// The value as a float: a float itself, a bool as 0/1, a vector's or colour's first channel, 0 for text.
  float AsFloat() const;
  /// The value as a Vector2: a float becomes (f, f), a Vector3 drops z.
  Vector2 AsVector2() const;
  /// The value as a Vector3: a float becomes (f, f, f), a Vector2 gets z = 0.
  Vector3 AsVector3() const;
  /// The value as a colour: a float becomes white with that alpha; other kinds give white.
  Color AsColor() const;
  /// The value as a bool: a number is true when not 0, text when not empty.
  bool AsBool() const;
  /// The text held, or "" when the value is not a string.
  const std::string& AsString() const;
  /// This value converted to another kind with the As* rules above (text only ever stays text).
  AnimValue ConvertTo(AnimValueType type) const;

  /// How many float channels a kind has (0 for bool and string, which only step).
  static int ChannelCount(AnimValueType type);
  /// Channel i of a numeric value (x, y, z or r, g, b, a).
  float GetChannel(int i) const;
  /// A numeric value of the given kind rebuilt from its channels.
  static AnimValue FromChannels(AnimValueType type, const float* channels);

  bool operator==(const AnimValue& o) const { return _value == o._value; }

 private:
  std::variant<float, Vector2, Vector3, Color, bool, std::string> _value;
};

/// The lower-case name of a kind as data files spell it ("float", "vector2", ...).
const char* ToString(AnimValueType type);

}  // namespace engine

/*
 * Turns a held value into whichever kind a caller asks for, and splits numeric values into float
 * channels and rebuilds them. The conversions branch on GetType(), which reads the variant's index
 * as an AnimValueType, so the enum and the variant must list their kinds in the same order.
 * AsVector2, AsVector3 and AsBool fall back on AsFloat() for kinds they have no case for, and
 * ConvertTo picks among the As* methods.
 */
#include "engine/anim/AnimValue.h"

namespace engine {

float AnimValue::AsFloat() const {
  switch (GetType()) {
    case AnimValueType::Float:
      return std::get<float>(_value);
    case AnimValueType::Vector2:
      return std::get<Vector2>(_value).x;
    case AnimValueType::Vector3:
      return std::get<Vector3>(_value).x;
    case AnimValueType::Color:
      return std::get<Color>(_value).r;
    case AnimValueType::Bool:
      return std::get<bool>(_value) ? 1.0f : 0.0f;
    case AnimValueType::String:
      return 0.0f;
  }
  return 0.0f;
}

Vector2 AnimValue::AsVector2() const {
  switch (GetType()) {
    case AnimValueType::Vector2:
      return std::get<Vector2>(_value);
    case AnimValueType::Vector3:
      return std::get<Vector3>(_value);
    case AnimValueType::Color: {
      const Color& c = std::get<Color>(_value);
      return {c.r, c.g};
    }
    // Floats, bools and text land here: true gives (1, 1), text (0, 0).
    default: {
      float f = AsFloat();
      return {f, f};
    }
  }
}

Vector3 AnimValue::AsVector3() const {
  switch (GetType()) {
    case AnimValueType::Vector2:
      return std::get<Vector2>(_value);
    case AnimValueType::Vector3:
      return std::get<Vector3>(_value);
    case AnimValueType::Color: {
      const Color& c = std::get<Color>(_value);
      return {c.r, c.g, c.b};
    }
    default: {
      float f = AsFloat();
      return {f, f, f};
    }
  }
}

Color AnimValue::AsColor() const {
  switch (GetType()) {
    case AnimValueType::Color:
      return std::get<Color>(_value);
    case AnimValueType::Float:
      return Color::White().WithAlpha(std::get<float>(_value));
    // Vectors don't carry over, so a colour turned into a Vector3 and back comes out white.
    default:
      return Color::White();
  }
}

bool AnimValue::AsBool() const {
  switch (GetType()) {
    case AnimValueType::Bool:
      return std::get<bool>(_value);
    case AnimValueType::String:
      return !std::get<std::string>(_value).empty();
    // A vector or colour is judged by its first channel alone, so (0, 5) is false.
    default:
      return AsFloat() != 0.0f;
  }
}

const std::string& AnimValue::AsString() const {
  // The result is a reference, so the fallback has to outlive the call.
  static const std::string empty;
  return GetType() == AnimValueType::String ? std::get<std::string>(_value) : empty;
}

AnimValue AnimValue::ConvertTo(AnimValueType type) const {
  // Text survives only through this early return; the String case below is reached from other
  // kinds and gives an empty string. Conversions can lose data: (2, 3, 4) as a Vector2 is (2, 3).
  if (type == GetType()) return *this;
  switch (type) {
    case AnimValueType::Float:
      return AsFloat();
    case AnimValueType::Vector2:
      return AsVector2();
    case AnimValueType::Vector3:
      return AsVector3();
    case AnimValueType::Color:
      return AsColor();
    case AnimValueType::Bool:
      return AsBool();
    case AnimValueType::String:
      return std::string();
  }
  return *this;
}

int AnimValue::ChannelCount(AnimValueType type) {
  switch (type) {
    case AnimValueType::Float:
      return 1;
    case AnimValueType::Vector2:
      return 2;
    case AnimValueType::Vector3:
      return 3;
    case AnimValueType::Color:
      return 4;
    default:
      return 0;
  }
}

float AnimValue::GetChannel(int i) const {
  switch (GetType()) {
    case AnimValueType::Float:
      return std::get<float>(_value);
    case AnimValueType::Vector2: {
      const Vector2& v = std::get<Vector2>(_value);
      return i == 0 ? v.x : v.y;
    }
    case AnimValueType::Vector3: {
      const Vector3& v = std::get<Vector3>(_value);
      return i == 0 ? v.x : (i == 1 ? v.y : v.z);
    }
    case AnimValueType::Color: {
      const Color& c = std::get<Color>(_value);
      const float ch[] = {c.r, c.g, c.b, c.a};
      // The mask wraps the index into 0..3 and keeps the read inside ch: 4 gives r again.
      return ch[i & 3];
    }
    default:
      return AsFloat();
  }
}

// c must hold at least ChannelCount(type) floats, and one for Bool although its channel count is
// 0; String reads none.
AnimValue AnimValue::FromChannels(AnimValueType type, const float* c) {
  switch (type) {
    case AnimValueType::Float:
      return c[0];
    case AnimValueType::Vector2:
      return Vector2{c[0], c[1]};
    case AnimValueType::Vector3:
      return Vector3{c[0], c[1], c[2]};
    case AnimValueType::Color:
      return Color{c[0], c[1], c[2], c[3]};
    case AnimValueType::Bool:
      return c[0] != 0.0f;
    case AnimValueType::String:
      return std::string();
  }
  return c[0];
}

// AnimationClip::ToJson writes these names as a track's type, so changing one changes the saved
// format.
const char* ToString(AnimValueType type) {
  switch (type) {
    case AnimValueType::Float:
      return "float";
    case AnimValueType::Vector2:
      return "vector2";
    case AnimValueType::Vector3:
      return "vector3";
    case AnimValueType::Color:
      return "color";
    case AnimValueType::Bool:
      return "bool";
    case AnimValueType::String:
      return "string";
  }
  return "float";
}

}  // namespace engine

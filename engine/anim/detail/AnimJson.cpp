/*
 * Converts animation values to and from JSON and looks up enum values by name. A value's kind
 * comes from a type name or is guessed from the JSON's shape; ParseValue then checks the value
 * against that kind. Input that does not fit ends in an AnimJsonError, so callers have one
 * exception type to handle.
 */
#include "engine/anim/detail/AnimJson.h"

#include "engine/core/Color.h"

namespace engine::detail {
namespace {

// JSON booleans do not count as numbers, so true is refused rather than read as 1.
float Number(const nlohmann::json& v) {
  if (!v.is_number()) throw AnimJsonError("a value is not a number");
  return v.get<float>();
}

}  // namespace

// Compares with the ToString names, so reading and writing share one spelling; case matters. A new
// kind must be added to this list to be found.
AnimValueType ParseValueType(const std::string& name) {
  for (AnimValueType t : {AnimValueType::Float, AnimValueType::Vector2, AnimValueType::Vector3,
                          AnimValueType::Color, AnimValueType::Bool, AnimValueType::String}) {
    if (name == ToString(t)) return t;
  }
  throw AnimJsonError("unknown value type '" + name + "'");
}

// Judges an array by its length alone and leaves its elements to ParseValue. Three numbers are
// taken as a Vector3 and a hex colour as a String, so such colours need their kind given.
AnimValueType GuessValueType(const nlohmann::json& v) {
  if (v.is_boolean()) return AnimValueType::Bool;
  if (v.is_number()) return AnimValueType::Float;
  if (v.is_string()) return AnimValueType::String;
  if (v.is_array()) {
    switch (v.size()) {
      case 2:
        return AnimValueType::Vector2;
      case 3:
        return AnimValueType::Vector3;
      case 4:
        return AnimValueType::Color;
      default:
        break;
    }
  }
  throw AnimJsonError("cannot tell the type of value " + v.dump());
}

AnimValue ParseValue(const nlohmann::json& v, AnimValueType type) {
  switch (type) {
    case AnimValueType::Float:
      return Number(v);
    case AnimValueType::Bool:
      if (!v.is_boolean()) throw AnimJsonError("a bool value is not true/false");
      return v.get<bool>();
    case AnimValueType::String:
      if (!v.is_string()) throw AnimJsonError("a string value is not text");
      return v.get<std::string>();
    case AnimValueType::Vector2:
      if (!v.is_array() || v.size() != 2) throw AnimJsonError("a vector2 value is not [x, y]");
      return Vector2{Number(v[0]), Number(v[1])};
    case AnimValueType::Vector3:
      // Two numbers are enough: [1, 2] is read as (1, 2, 0).
      if (!v.is_array() || (v.size() != 2 && v.size() != 3))
        throw AnimJsonError("a vector3 value is not [x, y, z]");
      return Vector3{Number(v[0]), Number(v[1]), v.size() == 3 ? Number(v[2]) : 0.0f};
    case AnimValueType::Color:
      if (v.is_string()) {
        auto c = Color::FromHex(v.get<std::string>());
        if (!c) throw AnimJsonError("bad colour '" + v.get<std::string>() + "'");
        return *c;
      }
      if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        throw AnimJsonError("a color value is not [r, g, b, a]");
      // Alpha defaults to 1, so [1, 0, 0] is opaque red.
      return Color{Number(v[0]), Number(v[1]), Number(v[2]), v.size() == 4 ? Number(v[3]) : 1.0f};
  }
  throw AnimJsonError("unknown value type");
}

// Colours are written as four numbers even when read from hex text, so GuessValueType finds the
// same kind again for each form written here.
nlohmann::json WriteValue(const AnimValue& value) {
  switch (value.GetType()) {
    case AnimValueType::Float:
      return value.AsFloat();
    case AnimValueType::Bool:
      return value.AsBool();
    case AnimValueType::String:
      return value.AsString();
    case AnimValueType::Vector2: {
      Vector2 v = value.AsVector2();
      return nlohmann::json::array({v.x, v.y});
    }
    case AnimValueType::Vector3: {
      Vector3 v = value.AsVector3();
      return nlohmann::json::array({v.x, v.y, v.z});
    }
    case AnimValueType::Color: {
      Color c = value.AsColor();
      return nlohmann::json::array({c.r, c.g, c.b, c.a});
    }
  }
  return nullptr;
}

Interpolation ParseInterpolation(const std::string& name) {
  for (Interpolation i : {Interpolation::Linear, Interpolation::Constant, Interpolation::Smooth}) {
    if (name == ToString(i)) return i;
  }
  throw AnimJsonError("unknown interpolation '" + name + "'");
}

}  // namespace engine::detail

/*
 * Looks sprites up by resource path in two process-wide tables, one of loaded sprites and one of
 * paths that already failed. Only a path found in neither reaches the disk: its PNG is resolved,
 * the texture comes from the TextureCache, an optional sidecar adjusts the defaults, and the
 * finished sprite is stored. Both clearing calls also empty the failure table, so a path that
 * failed earlier is tried again after them.
 */
#include "engine/render/SpriteCache.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// The std::less<> comparator lets Get search with a string_view without building a std::string for
// each hit.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Entries() {
  static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> entries;
  return entries;
}
std::set<std::string, std::less<>>& Missing() {
  static std::set<std::string, std::less<>> missing;
  return missing;
}

// Reads {"pivot":[x,y],"border":[l,t,r,b],"ppu":N}; the border order there is left, top, right, bottom.
void ReadSidecar(const std::string& file, Vector2& pivot, SpriteBorder& border, float& ppu) {
  // Having no sidecar is normal, so the caller's defaults stay as they are and nothing is logged.
  if (!Assets::FileExists(file)) return;
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Warning("Ignoring a damaged sprite sidecar: " + file);
    return;
  }
  // Parsing accepts valid JSON with wrong types, such as "pivot":["a",0]; get<float> then throws,
  // and values assigned before that point stay.
  try {
    if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2) {
      pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    }
    if (auto b = j.find("border"); b != j.end() && b->is_array() && b->size() == 4) {
      border.left = (*b)[0].get<float>();
      border.top = (*b)[1].get<float>();
      border.right = (*b)[2].get<float>();
      border.bottom = (*b)[3].get<float>();
    }
    // Zero and negative values are skipped because SpriteRenderer divides by this number.
    if (auto n = j.find("ppu"); n != j.end() && n->is_number() && n->get<float>() > 0) ppu = n->get<float>();
  } catch (const nlohmann::json::exception&) {
    Log::Warning("Ignoring a damaged sprite sidecar: " + file);
  }
}

}  // namespace

std::shared_ptr<Sprite> SpriteCache::Get(std::string_view resourcePath) {
  auto& entries = Entries();
  if (auto it = entries.find(resourcePath); it != entries.end()) return it->second;
  if (Missing().contains(resourcePath)) return nullptr;
  std::string png = Assets::Resolve(resourcePath, ".png");
  if (!Assets::FileExists(png)) {
    Missing().emplace(resourcePath);
    Log::Warning("Missing sprite '" + std::string(resourcePath) + "' (" + png + ")");
    return nullptr;
  }
  std::shared_ptr<Texture> texture = TextureCache::Get(png);
  if (!texture) {
    Missing().emplace(resourcePath);
    return nullptr;
  }
  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  float ppu = 100.0f;
  // Drops the four characters of ".png", so "UI/Panel.png" leads to "UI/Panel.sprite.json".
  std::string base = png.substr(0, png.size() - 4);
  ReadSidecar(base + ".sprite.json", pivot, border, ppu);
  Rect whole(0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  std::shared_ptr<Sprite> s = Sprite::Create(texture, whole, pivot, ppu, border);
  s->SetName(std::string(resourcePath));
  entries.emplace(std::string(resourcePath), s);
  return s;
}

void SpriteCache::Clear() {
  Entries().clear();
  Missing().clear();
  TextureCache::Clear();
}

void SpriteCache::ClearUnused() {
  // A count of 1 means the table holds the only reference. Sprites go before textures so that
  // textures held only through them can go in the same call.
  std::erase_if(Entries(), [](const auto& e) { return e.second.use_count() == 1; });
  Missing().clear();
  TextureCache::ClearUnused();
}

size_t SpriteCache::Count() { return Entries().size(); }

}  // namespace engine

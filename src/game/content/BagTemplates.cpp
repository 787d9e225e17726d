/*
 * Registers a name pattern with the resource system, so that a bag entry can be built from its
 * name alone. IsEntryName decides which names match, and MakeEntry builds the entry from a JSON
 * prototype that Prototype reads once and keeps. Until Install has run, nothing connects these
 * names to MakeEntry.
 */
#include "game/content/BagTemplates.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "game/content/ItemLooks.hpp"
#include "game/content/SpriteName.hpp"
#include "game/ui/ZhuangbeiListEntry.hpp"

namespace game {

namespace {

constexpr const char* kPrototype = "BagEntry";

// An equipment key after "UI": a family 1..10 and one of its looks.
bool IsEntryName(std::string_view name) {
  if (!name.starts_with("UI")) return false;
  // The rest must be empty, so "UIGood_3_2" can match while "UIGood_3_2x" cannot.
  auto pair = SpriteName::PrefixedPair(name.substr(2), "Good_");
  return pair && pair->rest.empty() && ItemLooks::Count(pair->first) > 0 && pair->second >= 1 &&
         pair->second <= ItemLooks::Count(pair->first);
}

const nlohmann::json* Prototype() {
  static std::optional<nlohmann::json> json;
  if (!json) {
    std::string error;
    json = engine::Layout::Read(kPrototype, error);
    if (!json) {
      engine::Log::Error("bag entry prototype: {}", error);
      // A null value marks the failed read, so later calls return null without reading or logging
      // again.
      json = nlohmann::json();
      return nullptr;
    }
  }
  return json->is_object() ? &*json : nullptr;
}

engine::GameObject* MakeEntry(const std::string& name, engine::Transform* parent) {
  const nlohmann::json* prototype = Prototype();
  engine::GameObject* entry = prototype ? engine::Layout::Instantiate(*prototype, parent) : nullptr;
  if (!entry) return nullptr;
  entry->name = name;
  // The entry's set-up waits for its first showing, after the bag redraw has given it its item.
  entry->SetActive(false);
  // Dropping "UI" leaves the item key, which is also the sprite name: "UIGood_3_2" shows
  // "Good_3_2".
  if (engine::Transform* icon = entry->transform().Find("Icon"))
    if (auto* image = icon->gameObject().GetComponent<engine::Image>()) image->sprite = name.substr(2);
  entry->AddComponent<ZB>();
  return entry;
}

}  // namespace

void BagTemplates::Install() {
  engine::Resources::RegisterPattern("bag entries UIGood_<family>_<look>", IsEntryName, MakeEntry);
}

}  // namespace game

// Templates of the battle field's own objects: "ObjectPool", "PlayerGenerator", "MonsterGenerator",
// the monsters "m<N>" and the strange beasts, "MonsterHpBar", "BossHpBar" and "BloodText".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BattleTemplates {
 public:
  // Registers the templates and checks every monster name the battle code asks for; false (and a
  // log line per fault) when one of them has no handbook slot or no template.
  static bool Install();

  // Every monster template name the spawner and the boss patterns can ask for.
  static std::vector<std::string> MonsterNames();
  // A monster template name: "m" and a handbook number below 220, or one of the four beasts.
  static bool IsMonster(std::string_view name);
  // The names that fail IsMonster, each reported with a log line.
  static std::vector<std::string> CheckMonsterNames(const std::vector<std::string>& names);

  static engine::GameObject* MakeMonster(const std::string& name, engine::Transform* parent);
  static engine::GameObject* MakeHpBar(const std::string& name, engine::Transform* parent);
  static engine::GameObject* MakeBloodText(const std::string& name, engine::Transform* parent);
};

}  // namespace game

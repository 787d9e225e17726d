// The spawner: brings out monsters on a random timer at two places, runs the level clock that
// fills the run's progress bar, brings out the run's bosses and ends the runs that end on time.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "game/core/GameMode.hpp"

namespace game {

class MonsterGenerator : public engine::Component {
 public:
  static inline MonsterGenerator* Instance = nullptr;

  float DurationMin = 0.1f, DurationMax = 0.3f;  // spawn interval range of the run, seconds
  float mDuration = 0.1f;                          // the interval now running
  float mGeneratorTime = 0;                        // game time of the last tick
  float actionTime = 0;                            // the run's level clock
  float progressTime = 240;                        // clock value that fills the progress bar
  std::string monsterName1, monsterName2;          // the run's two templates (set by the caller)
  engine::Ref<engine::GameObject> mapPoints;       // spawn-point group (set by the caller)
  engine::Vector3 point1{}, point2{};              // spawn places: children 1 and 0 of mapPoints
  bool start = false;
  GameMode mNumber = GameMode::MainDungeon;  // mode of the run
  bool isShowBoss = false;
  engine::Ref<engine::GameObject> mboss;  // the beast of a beast run

  ~MonsterGenerator() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Begin(float min, float max, GameMode mapNumber);
  void StopUpdate();
  // One tick of the clock and the mode's rule (Update calls it when the interval has run out).
  void Tick();

  // Spawns, as the rules use them; each returns the monster it activated.
  engine::GameObject* SpawnMonster(const std::string& name, engine::Vector3 place);
  engine::GameObject* SpawnBoss(const std::string& name, engine::Vector3 place, float scale = 1,
                                bool vary = true);

 private:
  void RegularSpawn();
  void BossOrSpawn();
  void Stop();
  void End();
  void EndRealm(int realm, float limit);
  void RuleTwinsRealm();
  void RuleFourEvilsRealm();
  void RuleBeast();
};

}  // namespace game

// Loot pickup: a pass every 10 s collects the drops on the field, regenerates and saves.
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/battle/PoolUse.hpp"
#include "game/core/GameMode.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr const char* kBagFull = "装备背包已满 请及时清理";

MainPanel* Panel() { return HasController() ? Controller().mainPanel.get() : nullptr; }

// Whatever carries neither marker counts as equipment, including names of an unknown form.
bool IsEquipment(const std::string& name) {
  return name.find("_100_") == std::string::npos && name.find("_101_") == std::string::npos;
}

// Full means above the limit: with 280 items one more still goes in, and 281 refuses.
bool BagFull() { return Record().zhuangbeiList.size() > Player::kBagLimit; }

void ShowRedDot(engine::GameObject* dot) {
  if (dot && !dot->activeSelf()) dot->SetActive(true);
}

// Reads the number only if the name starts with the prefix and nothing follows the digits: with
// "Good_101_", "Good_101_7" gives 7 and "Good_101_7x" gives nothing. std::stoi throws when there
// are no digits or the number is out of range, which also ends as nothing.
std::optional<int> NumberAfter(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0) return std::nullopt;
  try {
    size_t used = 0;
    const std::string rest = name.substr(prefix.size());
    const int n = std::stoi(rest, &used);
    if (used != rest.size()) return std::nullopt;
    return n;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The key is the tail of the drop's name; one that matches no branch grants nothing.
void GrantCurrency(const std::string& k) {
  MainController& c = Controller();
  MainData& d = *c.mainData;
  if (k == "0") {
    d.exp = SatAdd(d.exp, c.wuxing / 100 + 8 + (c.mapNumber == GameMode::ExpDungeon ? 35 : 0));
  } else if (k == "1") {
    // Level 40 with skill[19] at 5 gives 20 + 5 = 25 coins, and 325 in the coin dungeon. The size
    // test must come before the index, since the skill list may be shorter.
    int coins = d.level / 2;
    if (d.level > 37 && d.skill.size() > 19 && d.skill[19] >= 1) coins = SatAdd(coins, d.skill[19]);
    if (c.mapNumber == GameMode::CoinDungeon) coins = SatAdd(coins, 300);
    d.coin = SatAdd(d.coin, coins);
  } else if (k == "2") {
    d.gem = SatAdd(d.gem, 3);
  } else if (k == "3") {
    d.ss = SatAdd(d.ss, 1);
  } else if (k.size() == 1 && k[0] >= '4' && k[0] <= '9') {
    // Keys "4" to "9" map to indexes 0 to 5.
    const size_t stone = static_cast<size_t>(k[0] - '4');
    if (stone < d.hs.size()) d.hs[stone] = SatAdd(d.hs[stone], 1);
  }
}

}  // namespace

// Waits first, then makes one pass and starts its successor under the same handle, so stopping
// autoCollection between passes ends the whole chain.
engine::Routine Player::Collection(float waitTime) {
  co_await engine::Wait(waitTime);
  CollectionAll();
  autoCollection.Stop();
  autoCollection = StartCoroutine(Collection(waitTime));
}

void Player::CollectionAll() {
  if (!HasRecord()) return;
  MainController& c = Controller();
  if (MainPanel* panel = Panel()) panel->UpdateUIData();
  MainData& d = Record();
  d.hp = std::min(SatAdd(d.hp, c.hpAdd / 5), c.hp);
  // A fixed 10 per pass, matching the 10 s wait of the regular loop; the pass made at a run end
  // takes off the same amount.
  c.buffTime -= 10;
  if (c.buffTime <= 0) {
    c.buffTime = 0;
    if (PlayerGenerator::Instance && PlayerGenerator::Instance->playerController)
      PlayerGenerator::Instance->playerController->ChangeFace(0);
  }
  UpdateBar();
  // Both flags must be set before the flights start, because StartFlights can call GetItem
  // directly, which reads and changes them.
  isSave = true;
  bagToastShown_ = false;
  StartFlights();
}

void Player::StartFlights() {
  ObjectPool* pool = ObjectPool::Instance;
  engine::GameObject* hero = PlayerGenerator::Instance ? PlayerGenerator::Instance->player.get() : nullptr;
  if (!pool || !hero) return;
  // Finished uses are dropped first, or a pooled object handed out again would pass for one still
  // flying and be skipped.
  std::erase_if(flights_, [](const PoolUse::Ticket& t) { return !t.Current(); });
  const engine::Vector3 target = hero->transform().localPosition;
  // A copy: grants made at once may hand drops out again, and the list must not move under us.
  const ObjectPool::PoolList drops = pool->goodPools;
  for (const auto& entry : drops) {
    engine::GameObject* drop = entry.get();
    if (!drop || !drop->activeSelf()) continue;
    const bool flying = std::any_of(flights_.begin(), flights_.end(),
                                    [drop](const PoolUse::Ticket& t) { return t.object() == drop; });
    if (flying) continue;
    // A drop more than 5 units above or below the hero is granted on the spot, without a flight.
    if (std::abs(target.y - drop->transform().localPosition.y) > 5) {
      GetItem(drop);
      continue;
    }
    engine::Tweens::Kill(drop->transform());  // the flight takes over from a fall still under way
    PoolUse::Ticket ticket(*drop);
    flights_.push_back(ticket);
    engine::Ref<Player> self(this);
    // Flies at 20 units per second to where the hero stood when the pass began; it does not follow
    // a hero who walks on.
    engine::Tweens::Move(drop->transform(), target, 20)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, ticket] {
          // Only the same use of the pooled drop is granted; a re-used object is someone else's.
          if (self && ticket.Current()) self->GetItem(ticket.object());
        });
  }
}

// Ends a run in two steps: a loot pass after 2 s, then the floor move 1 s later, which leaves
// flights of up to about 20 units time to land. The regular loop is stopped meanwhile and starts
// again after the move.
void Player::CollectionStart() {
  autoCollection.Stop();
  Idle();
  runEndPending_ = true;
  mainFloorWon_ = HasController() && Controller().mapNumber == GameMode::MainDungeon;
  const int end = runEndsCancelled_;
  Invoke(2, [this, end] {
    // Invoked calls are not withdrawn on a cancel; they compare counts instead. One scheduled at
    // count 0 does nothing once CancelRunEnd has raised it to 1, and the second step checks again
    // because a cancel can fall between the two.
    if (end != runEndsCancelled_) return;
    CollectionAll();
    Invoke(1, [this, end] {
      if (end != runEndsCancelled_) return;
      runEndPending_ = false;
      if (MainPanel* panel = Panel()) panel->GameLevelAdd(1, 3);
      RestartLootPass();
    });
  });
}

int Player::CancelRunEnd() {
  const LevelEnd* notice = engine::PanelManager::Get<LevelEnd>();
  // Read before the panel is closed, while the notice is still there to ask.
  const int noticeFloors = notice ? notice->FloorsToMove() : 0;
  engine::PanelManager::Close<LevelEnd>();
  // With no countdown running, only an open notice can owe floors. During a countdown the result
  // depends on mainFloorWon_ alone: 1 after a main-dungeon boss, otherwise 0.
  if (!runEndPending_) return noticeFloors;
  runEndPending_ = false;
  ++runEndsCancelled_;
  RestartLootPass();
  if (!mainFloorWon_) return 0;
  Record().AddTask(TaskRow::MainFloors, 1);  // the notice that counts a passed floor will not open
  return 1;
}

void Player::RestartLootPass() {
  autoCollection.Stop();
  autoCollection = StartCoroutine(Collection(10));
}

// Hides the drop first, then grants by the marker in its name. Called when a flight lands, or
// straight from StartFlights for drops too far above or below.
void Player::GetItem(engine::GameObject* item) {
  if (!item || !HasRecord()) return;
  MainController& c = Controller();
  item->SetActive(false);
  const std::string& name = item->name;
  MainPanel* panel = Panel();
  if (name.find("_100_") != std::string::npos) {
    // The prefix is 9 characters long, so "Good_100_4" passes on "4".
    const auto at = name.find("Good_100_");
    GrantCurrency(at == std::string::npos ? std::string() : name.substr(at + 9));
  } else if (name.find("_101_") != std::string::npos) {
    if (auto n = NumberAfter(name, "Good_101_")) c.GetRandomYaoshui(*n);
    if (panel) {
      panel->UpdateYaoshuiPanelUI();
      ShowRedDot(panel->YaoshuiBtnNofify);
    }
  } else if (BagFull()) {
    RefuseForFullBag(*item);
  } else {
    c.GetRandomWuqi(name, 0, false);
    if (panel) {
      panel->RedrawBagList();
      ShowRedDot(panel->ZhuangbeiBtnNofify);
    }
  }
  // Only the first pickup after a pass refreshes the panel here, and a refused drop counts as one
  // too.
  if (isSave) {
    isSave = false;
    if (panel) panel->UpdateUIData();
  }
}

// GetItem has already hidden the drop, so it must be shown again to stay collectable. The toast
// appears once per pass, however many drops are refused.
void Player::RefuseForFullBag(engine::GameObject& item) {
  if (!bagToastShown_) {
    bagToastShown_ = true;
    TipMessage::Show(kBagFull);
  }
  item.SetActive(true);  // waits on the field for the next pass
}

// The limit applies only to equipment while the bag is full; without a record or a pool the answer
// is yes. Active equipment drops are counted, including those in flight: with 9 out a tenth is
// taken, with 10 the next is not.
bool Player::FieldTakes(const std::string& key) {
  ObjectPool* pool = ObjectPool::Instance;
  if (!HasRecord() || !pool || !IsEquipment(key) || !BagFull()) return true;
  const auto waiting = std::count_if(pool->goodPools.begin(), pool->goodPools.end(), [](const auto& drop) {
    return drop && drop->activeSelf() && IsEquipment(drop->name);
  });
  return waiting < kMaxRefusedWaiting;
}

}  // namespace game

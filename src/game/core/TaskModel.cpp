/*
 * Judges, pays and resets the task rows kept in the save record. Claim pays only what GetStatus
 * calls claimable, and GetStatus compares the counter with Target. The claim count does two jobs:
 * it marks a daily row as claimed and raises a repeatable row's next target.
 */
#include "game/core/TaskModel.hpp"

#include "game/core/GameConstants.hpp"
#include "game/core/SafeMath.hpp"

namespace game {

bool TaskModel::InTable(const MainData& d, TaskRow row) {
  const int k = RowNumber(row);
  return k >= 0 && k < kRows && k < static_cast<int>(d.taskNumber.size()) && k < static_cast<int>(d.taskDone.size());
}

int64_t TaskModel::Target(const MainData& d, TaskRow k) {
  if (!InTable(d, k)) return 0;
  int64_t base = GameConstants::TaskNumber[RowIndex(k)];
  // With a base of 10 and two claims the target is 30. Claim leaves the counter alone, so surplus
  // progress carries over.
  return k <= kLastDailyTask ? base : base * (int64_t{d.taskDone[RowIndex(k)]} + 1);
}

TaskModel::Status TaskModel::GetStatus(const MainData& d, TaskRow k) {
  // The table check is needed because Target gives 0 for an outside row, which would pass as
  // reached.
  if (!InTable(d, k) || d.taskNumber[RowIndex(k)] < Target(d, k)) return Status::NotDone;
  if (k <= kLastDailyTask && d.taskDone[RowIndex(k)] != 0) return Status::Claimed;
  return Status::Claimable;
}

std::string_view TaskModel::StatusText(Status status) {
  switch (status) {
    case Status::Claimable: return "<color=#65DB8C>可领取</color>";
    case Status::Claimed: return "<color=#FFFFFF>已领取</color>";
    case Status::NotDone: break;
  }
  return "<color=#FFFFFF>未完成</color>";
}

std::string TaskModel::RowText(const MainData& d, TaskRow k) {
  if (!InTable(d, k)) return "";
  return std::string(GameConstants::TaskMessage[RowIndex(k)]) + " " + std::to_string(d.taskNumber[RowIndex(k)]) + "/" +
         std::to_string(Target(d, k));
}

bool TaskModel::Claim(MainData& d, TaskRow k) {
  if (GetStatus(d, k) != Status::Claimable) return false;
  d.gem = SatAdd(d.gem, kClaimGem);
  d.vipExp = SatAdd(d.vipExp, kClaimVipExp);
  d.taskDone[RowIndex(k)] = SatAdd(d.taskDone[RowIndex(k)], 1);
  return true;
}

void TaskModel::ResetDaily(MainData& d) {
  for (int row = 0; row <= RowNumber(kLastDailyTask); ++row) {
    // Each vector is checked separately, so a short one is reset as far as it goes.
    if (row < static_cast<int>(d.taskNumber.size())) d.taskNumber[row] = 0;
    if (row < static_cast<int>(d.taskDone.size())) d.taskDone[row] = 0;
  }
}

}  // namespace game

// The task model: 29 task rows (TaskRow), each a counter in MainData::taskNumber, a target and a
// claim in MainData::taskDone. Rows 0..10 are daily (one claim a day), rows 11..28 repeat against a
// target that grows by one base target per claim. Raisers add through MainData::AddTask or set a row.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/MainData.hpp"
#include "game/core/TaskRow.hpp"

namespace game {

class TaskModel {
 public:
  static constexpr int kRows = 29;

  static constexpr TaskRow kLastDailyTask = TaskRow::DailyShopPurchases;
  static constexpr int kClaimGem = 5;
  static constexpr int kClaimVipExp = 5;

  enum class Status { NotDone, Claimed, Claimable };

  // TaskNumber[k] for a daily row, TaskNumber[k] x (taskDone[k] + 1) for a repeatable one; 64 bits,
  // so a large claim count cannot wrap the target. 0 for a row outside the table.
  static int64_t Target(const MainData& d, TaskRow k);
  static Status GetStatus(const MainData& d, TaskRow k);
  // The status as the rich text a row shows.
  static std::string_view StatusText(Status status);
  // "<TaskMessage[k]> <counter>/<target>".
  static std::string RowText(const MainData& d, TaskRow k);
  // Pays a claimable row (5 diamonds, 5 activity experience) and counts the claim; false, with
  // nothing changed, when the row is not claimable now.
  static bool Claim(MainData& d, TaskRow k);
  // Daily rows 0..10 start over: counters and claims to 0.
  static void ResetDaily(MainData& d);

 private:
  static bool InTable(const MainData& d, TaskRow k);
};

}  // namespace game

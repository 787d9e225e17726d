#include "game/core/MainData.hpp"

namespace game {

std::vector<int32_t> DailyShopStock() {
  std::vector<int32_t> stock = {30, 20, 10, 10, 5, 5, 3, 3};
  stock.resize(19, 2);
  stock.resize(MainData::kShopLength, 1);
  return stock;
}

MainData::MainData()
    : zhuangbeiAdd(kZhuangbeiAddLength),
      skillAdd(kSkillAddLength),
      outlineNumber(kOutlineNumberLength, 0),
      tjLevel(kTjLength, 0),
      tjNumber(kTjLength, 0),
      hs(kHsLength, 0),
      ys(kYsLength, 0),
      ysTime(kYsLength, 0.0f),
      zhufu(kZhufuLength, 0),
      skill(kSkillLength, 1),
      shop(DailyShopStock()),
      fb(kFbLength, 3),
      fbLevel(kFbLength, 1),
      mjLevel(kMjLength, 1),
      mjTime(kMjLength, 0.0f),
      yishouHp(kYishouLength, 10'000'000),
      yishouAdd(kYishouLength, 0),
      yishouLevel(kYishouLength, 0),
      taskNumber(kTaskLength, 0),
      taskDone(kTaskLength, 0) {
  hs[0] = 5;
  ys[0] = 3;
}

}  // namespace game

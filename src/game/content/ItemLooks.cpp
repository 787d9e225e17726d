#include "game/content/ItemLooks.hpp"

#include <array>
#include <string_view>

namespace game {

namespace {

// Three letters per look: shape, main ramp, trim ramp. Ramps: S steel, G gold, W wood,
// B bone, I ice, F fire, K shadow, P poison, L slime green, N skin.
constexpr std::array<std::string_view, ItemLooks::kFamilies> kTable{
    // 1 daggers 1-10, hammers 11-15 17-18, axes 16 19-28
    "dSW pSW dGK wSW dBW dIS dFK dKP vBL vLK hKW hKS mKW mGW mIW aSW hSW hGW aWW ASW xWW xFW xGK xIS xFK XSW aIW AIS",
    // 2 bows 1-5, crossbows 6-8
    "bWS bWG bSW bIS bGW cWS cSW cGW",
    // 3 swords
    "sSW sKW sSG sGW sIS sFK zSW sFP tSW sBW eSK sKP",
    // 4 staffs: shaft and orb
    "kWF kWW qWL uWS rWF rKL rBI rGI rWP rSF rWI rII rSG rBG",
    // 5 shields
    "oWS oSW hSK hSB qWS qSB qGF hFG hSF hFK hIG oGI qFK hBS",
    // 6 quivers
    "uBW uWF uWG uSI uSP uBP uGB uIS uFK uGF",
    // 7 armour
    "yWW ySK yPS yGF yFG yIS yPK yKP ySG yBG",
    // 8 helmets 1-8, hats 9-12
    "mWW mSB mSK mPS mSG mGF mFG mIS wKP wIB wFG wSG",
    // 9 shoes
    "fBL fWB fSG fIS fSB fFK fIB fBI fKP",
    // 10 cloaks
    "cSG cIB cLG cFG cBG cKP cGF",
};

RampId RampOf(char c) {
  switch (c) {
    case 'G': return RampId::Gold;
    case 'W': return RampId::Wood;
    case 'B': return RampId::Bone;
    case 'I': return RampId::Ice;
    case 'F': return RampId::Fire;
    case 'K': return RampId::Shadow;
    case 'P': return RampId::Poison;
    case 'L': return RampId::Slime;
    case 'N': return RampId::Skin;
    default: return RampId::Steel;
  }
}

}  // namespace

int ItemLooks::Count(int family) {
  if (family < 1 || family > kFamilies) return 0;
  return static_cast<int>((kTable[family - 1].size() + 1) / 4);
}

std::optional<ItemLook> ItemLooks::Get(int family, int look) {
  if (look < 1 || look > Count(family)) return std::nullopt;
  std::string_view e = kTable[family - 1].substr(static_cast<size_t>(look - 1) * 4, 3);
  return ItemLook{e[0], RampOf(e[1]), RampOf(e[2])};
}

}  // namespace game

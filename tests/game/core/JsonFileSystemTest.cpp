/*
 * Saves, damages, recovers and reloads MainData records as real files and compares both the bytes
 * on disk and the records read back. The fixture points the process-wide data folder and save key
 * at a fresh temporary folder. Tests then write either through JsonFileSystem or directly with
 * WriteRaw, and inspect the result with Raw, Names and DamagedCopies. The log is shared state too,
 * so a test that must tell old messages from new ones clears it first. Two crash tests start
 * another copy of this binary, which re-enters the same test body and takes an early branch for
 * the child's role.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/EncryptionSystem.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/DiskShim.hpp"
#include "support/TestFiles.hpp"
#include "support/WaitUntil.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The exact member order expected in the saved JSON, compared whole, so a member added to the
// format needs its name here at the same position. The round-trip test also walks this list to
// prove that FullyChangedRecord changes every member.
const std::vector<std::string> kFieldOrder = {
    "firstOpen", "adFree", "st", "zhenlv", "speed", "guanggaoNumber", "guideType", "languageType", "newGift",
    "newGift_Check", "daily", "daily_Check", "energy", "musicValue", "voiceValue", "showLifebar", "prize",
    "autoTime", "autoTimeOn", "showKey", "showTimeBtn", "phTime", "oneDayTime", "id", "password", "jsonFile",
    "name", "power", "coin", "gem", "ph", "hp", "mp", "level", "exp", "gameLevel", "gameLevel_first",
    "motaLevel", "utility", "vipLevel", "vipExp", "vipPrize", "shuxing", "petLevel", "petType", "ll", "tz",
    "mj", "zh", "powerMode", "device", "ip", "identifier", "version", "addSpeedTime", "zhuangbeiAdd",
    "skillAdd", "outlineNumber", "ss", "motaBegin", "motaTimeDiff", "tjLevel", "tjNumber", "hs", "ys", "ysTime",
    "zhufu", "zhufuLevel", "skill", "shop", "fb", "fbLevel", "mjLevel", "mjTime", "yishouHp", "yishouAdd",
    "yishouLevel", "taskNumber", "taskDone", "zhuangbeiList"};

// Derives every field from the seed so that items differ from one another. Seed 1 gives id
// "176671440010001", isLock false, isNew true, level 998, star 1, type 1, tzType 4, fumo 10, 11,
// 12 and so on, and shuxing 1, 4, 7 and so on. The two flags are always opposite, so swapping them
// in the format would show.
ZhuangbeiData Item(const std::string& name, const std::string& need, int32_t seed) {
  ZhuangbeiData item;
  item.name = name;
  item.id = "1766714400" + std::to_string(10000 + seed);
  item.isLock = seed % 2 == 0;
  item.need = need;
  item.isNew = seed % 2 != 0;
  item.level = 999 - seed;
  item.star = seed % 7;
  item.type = seed % 11;
  item.tzType = (seed + 3) % 11;
  for (std::size_t i = 0; i < item.fumo.size(); ++i) item.fumo[i] = seed * 10 + static_cast<int32_t>(i);
  for (std::size_t i = 0; i < item.shuxing.size(); ++i) item.shuxing[i] = seed + static_cast<int32_t>(i) * 3;
  return item;
}

// Every field and every array place away from its new-game value.
MainData FullyChangedRecord() {
  MainData d;
  d.firstOpen = false, d.adFree = true, d.st = 7, d.zhenlv = 30, d.speed = 2, d.guanggaoNumber = -1;
  d.guideType = 1, d.languageType = 3, d.newGift = 4, d.newGift_Check = 8, d.daily = 31, d.daily_Check = 30;
  d.energy = true, d.musicValue = false, d.voiceValue = false, d.showLifebar = false, d.prize = 50;
  d.autoTime = 3600, d.autoTimeOn = true, d.showKey = true, d.showTimeBtn = false;
  // The 64-bit extremes cannot pass through a double unchanged, so a number path that loses
  // integer precision fails the round trip.
  d.phTime = std::numeric_limits<int64_t>::max(), d.oneDayTime = std::numeric_limits<int64_t>::min();
  // The password holds a quote, a backslash, a slash, a newline and a tab to exercise JSON
  // escaping. The emoji in the name lies outside the 16-bit range, so scrambling has to handle it
  // as two UTF-16 units.
  d.id = "176671440012345", d.password = "密码\"\\/\n\t", d.jsonFile = "other", d.name = "探险老手😀";
  d.power = std::numeric_limits<int32_t>::max(), d.coin = std::numeric_limits<int32_t>::min(), d.gem = 99999;
  d.ph = 1, d.hp = 0, d.mp = 2, d.level = 120, d.exp = 12345, d.gameLevel = 321, d.gameLevel_first = 320;
  d.motaLevel = 55, d.utility = 5, d.vipLevel = 9, d.vipExp = 499, d.vipPrize = false, d.shuxing = 0;
  d.petLevel = 40, d.petType = 8, d.ll = 100, d.tz = 200, d.mj = 300, d.zh = 400, d.powerMode = 0;
  d.device = "设备", d.ip = "127.0.0.1", d.identifier = "ident", d.version = "1.0.2";
  // 7199.75 is exact in binary but 0.1f is not, so the written text needs enough digits to give
  // back the same float.
  d.addSpeedTime = 7199.75f, d.ss = 66, d.motaBegin = true, d.motaTimeDiff = 0.1f, d.zhufuLevel = 15;
  for (std::size_t i = 0; i < 6; ++i) {
    d.zhuangbeiAdd[i] = "id" + std::to_string(i);
    d.skillAdd[i] = std::to_string(i + 1);
  }
  // Counts up from the base over the places the container already has: base 11 gives 11, 12, 13
  // and so on. It never resizes, so an array that is empty in a new game would stay empty and be
  // caught by the comparison with a fresh record. The cast keeps the sum in the base's own type.
  auto fill = [](auto& values, auto base) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = base + static_cast<decltype(base)>(i);
  };
  fill(d.outlineNumber, 11), fill(d.tjLevel, 2), fill(d.tjNumber, 3), fill(d.hs, 6), fill(d.ys, 4);
  fill(d.ysTime, 0.5f), fill(d.zhufu, 100), fill(d.skill, 2), fill(d.shop, 40), fill(d.fb, 4), fill(d.fbLevel, 2);
  fill(d.mjLevel, 2), fill(d.mjTime, 1.25f), fill(d.yishouLevel, 1), fill(d.taskNumber, 1), fill(d.taskDone, 1);
  // Starting 100 below the maximum leaves room for counting up without signed overflow as long as
  // the array has at most 101 places.
  fill(d.yishouHp, std::numeric_limits<int64_t>::max() - 100);
  fill(d.yishouAdd, std::numeric_limits<int64_t>::min() + 1);
  d.zhuangbeiList = {Item("Good_8_9", "敏捷12", 1), Item("Good_1_28", "力量999", 2), Item("Good_10_7", "无", 3)};
  return d;
}

// Each test runs in a fresh data folder with the save key set.
class JsonFileSystemTest : public ::testing::Test {
 protected:
  // The old key is read before it is replaced so TearDown can put it back. Clearing the log last
  // keeps messages from earlier tests out of this one's checks.
  void SetUp() override {
    dir_ = test::MakeTempFolder("coredata");
    engine::Files::SetDataDir(dir_);
    previousKey_ = engine::Settings::Get("saveKey");
    engine::Settings::Set("saveKey", "QingLong");
    engine::Log::Clear();
  }
  // The data folder setting is left as the test had it; the next SetUp points it at a new folder.
  void TearDown() override {
    engine::Settings::Set("saveKey", previousKey_);
    fs::remove_all(dir_);
  }

  // Reads in binary so the bytes come back untranslated. A missing file gives an empty string, the
  // same as an empty file, so tests that care about presence check the names as well.
  std::string Raw(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Bypasses JsonFileSystem, so it replaces the file without making a backup or keeping the old
  // content. The temporary stream closes at the end of the statement, so the bytes are there for
  // the next read.
  void WriteRaw(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // Directory iteration has no defined order, hence the sort. The result is a snapshot, which lets
  // callers delete files while looping over it.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Finds names of the form base + ".damaged-" + a digit. The marker is 9 characters long, so for
  // "mainData" (8) the character at index 17 must be a digit. Copies of "mainData.bak" do not
  // match the base "mainData", because ".bak" stands where the marker is expected. The order is by
  // name, not by age.
  std::vector<std::string> DamagedCopies(const std::string& base) const {
    std::vector<std::string> found;
    for (const auto& name : Names())
      if (name.rfind(base + ".damaged-", 0) == 0 && name.size() > base.size() + 9 &&
          std::isdigit(static_cast<unsigned char>(name[base.size() + 9])))
        found.push_back(name);
    return found;
  }
  // Produces a file body that unscrambles correctly under the key from SetUp, so a test can reach
  // the JSON checks with bad content. The text must be valid UTF-8, since the result is
  // dereferenced unchecked.
  std::string Scrambled(const std::string& plain) const {
    return *EncryptionSystem::StrEncryption(plain, "QingLong");
  }

  fs::path dir_;
  nlohmann::json previousKey_;
};

TEST_F(JsonFileSystemTest, NewGameFileUnscramblesToCompactJsonWithMembersInOrder) {
  ASSERT_TRUE(JsonFileSystem::SaveByJson(MainData{}, "mainData"));
  std::string raw = Raw("mainData");
  std::string plain = *EncryptionSystem::ReStrEncryption(raw, "QingLong");
  EXPECT_EQ(raw.size(), plain.size()) << "every character keeps its UTF-8 length";
  EXPECT_NE(raw.substr(0, 20), plain.substr(0, 20));
  EXPECT_EQ(plain.rfind(R"({"firstOpen":true,"adFree":false,"st":0,"zhenlv":60,"speed":1,)", 0), 0u) << plain;
  EXPECT_NE(plain.find(R"("id":"","password":"","jsonFile":"mainData","name":"探险新人",)"), std::string::npos);
  // The expected tail is 19 characters: 15 for the quoted name, then the colon, the two brackets
  // and the closing brace.
  EXPECT_EQ(plain.substr(plain.size() - 19), R"("zhuangbeiList":[]})");
  EXPECT_EQ(plain.find_first_of(" \n\t"), std::string::npos);
  std::vector<std::string> names;
  // ordered_json keeps members in file order; the plain json type sorts its keys and would hide a
  // wrong order.
  ordered_json parsed = ordered_json::parse(plain);
  for (auto& [key, value] : parsed.items()) names.push_back(key);
  EXPECT_EQ(names, kFieldOrder);
  EXPECT_TRUE(engine::Log::Contains("successfully saved data to " + (dir_ / "mainData").string() + "."));
}

// The committed file of a new game pins the format: field order, number forms and the scrambling.
// Its first bytes, by hand: '{'^'Q' = 0x2A, '"'^'i' = 0x4B, 'f'^'n' = 0x08, 'i'^'g' = 0x0E.
TEST_F(JsonFileSystemTest, NewGameFileMatchesTheCommittedOneByteForByte) {
  std::ifstream in(fs::path(IDLE_SOURCE_DIR) / "tests/fixtures/save/newgame-QingLong.mainData", std::ios::binary);
  std::ostringstream fixture;
  fixture << in.rdbuf();
  // An assertion rather than an expectation: a fixture that could not be opened reads as an empty
  // string and stops the test here, before the long byte comparison.
  ASSERT_EQ(fixture.str().substr(0, 4), "\x2A\x4B\x08\x0E");
  JsonFileSystem::SaveByJson(MainData{}, "mainData");
  EXPECT_EQ(Raw("mainData"), fixture.str());
  // The opposite direction: the committed bytes, placed under another name, must load as exactly a
  // new-game record.
  WriteRaw("old", fixture.str());
  EXPECT_EQ(JsonFileSystem::LoadFromJson("old"), MainData{});
}

TEST_F(JsonFileSystemTest, FullyChangedRecordReadsBackEqual) {
  MainData changed = FullyChangedRecord();
  ordered_json fresh = ToJson(MainData{}), json = ToJson(changed);
  // Guards the helper as much as the format. A field left at its default would pass the round trip
  // even if loading skipped it. A name that ToJson does not write becomes null on both sides,
  // compares equal and fails here too.
  for (const auto& name : kFieldOrder) EXPECT_NE(json[name], fresh[name]) << name << " left at its new-game value";
  ASSERT_TRUE(JsonFileSystem::SaveByJson(changed, "mainData"));
  auto back = JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, changed);
  // Repeats parts of the whole-record check without depending on MainData's own comparison.
  EXPECT_EQ(back->phTime, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(back->oneDayTime, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(back->zhuangbeiList[0].need, "敏捷12");
  EXPECT_EQ(back->name, "探险老手😀");
}

TEST_F(JsonFileSystemTest, EachSaveKeepsThePreviousGoodFileAsBackup) {
  MainData first, second;
  second.coin = 777;
  JsonFileSystem::SaveByJson(first, "mainData");
  std::string firstBytes = Raw("mainData");
  JsonFileSystem::SaveByJson(second, "mainData");
  EXPECT_EQ(Raw("mainData.bak"), firstBytes);
  EXPECT_EQ(JsonFileSystem::LoadFromJson("mainData")->coin, 777);
  // Two names exactly: no temporary file is left behind by either save.
  EXPECT_EQ(Names(), (std::vector<std::string>{"mainData", "mainData.bak"}));
}

TEST_F(JsonFileSystemTest, DamagedFileIsKeptAsideByteForByteAndTheBackupRestoredInItsPlace) {
  // The cases break at different stages: decoding the bytes, parsing an object whose closing brace
  // is missing, finding an array where an object belongs, and having no content at all. The
  // explicit length 10 keeps the zero byte, at which a plain C string would end.
  const std::pair<const char*, std::string> damages[] = {
      {"not UTF-8", std::string("\xFF\xFE\x00garbage", 10)},
      {"not JSON", Scrambled("{\"coin\":5")},
      {"not an object", Scrambled("[1,2,3]")},
      {"empty", ""},
  };
  for (const auto& [what, bytes] : damages) {
    // All cases share one folder, so copies kept by the previous case must go before this one
    // counts its own.
    for (const auto& name : Names()) fs::remove(dir_ / name);
    MainData good;
    good.gem = 42;
    // Two saves are needed: the first record, with gem 42, becomes the backup when the second is
    // written. The second has the default gem, so a loaded 42 can only have come from the backup.
    JsonFileSystem::SaveByJson(good, "mainData");
    JsonFileSystem::SaveByJson(MainData{}, "mainData");
    std::string backup = Raw("mainData.bak");
    WriteRaw("mainData", bytes);
    engine::Log::Clear();

    auto loaded = JsonFileSystem::LoadOrRecover("mainData");
    ASSERT_TRUE(loaded.has_value()) << what;
    EXPECT_EQ(loaded->gem, 42) << what;
    auto moved = DamagedCopies("mainData");
    ASSERT_EQ(moved.size(), 1u) << what;
    EXPECT_EQ(Raw(moved[0]), bytes) << what;
    EXPECT_EQ(Raw("mainData"), backup) << what << ": the backup is back under the file's name before play";
    EXPECT_EQ(Raw("mainData.bak"), backup) << what;
    EXPECT_TRUE(engine::Log::Contains("save file " + (dir_ / "mainData").string() + " damaged, kept as " +
                                      (dir_ / moved[0]).string()))
        << what;

    // The restored file equals the backup, so saving over it must produce the same backup bytes
    // again. Had the damaged text still been in place, this save could have disturbed the backup
    // or the kept copy.
    JsonFileSystem::SaveByJson(*loaded, "mainData");
    EXPECT_EQ(Raw(moved[0]), bytes) << what;
    EXPECT_EQ(Raw("mainData.bak"), backup) << what;
  }
}

TEST_F(JsonFileSystemTest, DamagedFileAndDamagedBackupAreBothKeptAndANewGameSaves) {
  WriteRaw("mainData", "broken main");
  WriteRaw("mainData.bak", "broken backup");
  EXPECT_FALSE(JsonFileSystem::LoadOrRecover("mainData").has_value());
  auto main = DamagedCopies("mainData"), backup = DamagedCopies("mainData.bak");
  // Asserted before the lists are indexed below, since an empty list has no first element.
  ASSERT_EQ(main.size(), 1u);
  ASSERT_EQ(backup.size(), 1u);
  JsonFileSystem::SaveByJson(MainData{}, "mainData");
  // The second save turns the first one's file into the backup, which is why a loadable backup is
  // expected at the end.
  JsonFileSystem::SaveByJson(MainData{}, "mainData");
  EXPECT_EQ(Raw(main[0]), "broken main");
  EXPECT_EQ(Raw(backup[0]), "broken backup");
  EXPECT_TRUE(JsonFileSystem::LoadFromJson("mainData.bak").has_value());
}

// Recoveries that meet the same damaged bytes again (one killed after keeping them, before the
// backup replaced the file; or the same damage after each new game) keep one copy of them.
TEST_F(JsonFileSystemTest, TheSameDamagedBytesAreKeptOnceHoweverOftenTheyAreRecovered) {
  struct Case {
    const char* what;
    bool goodBackup;
  };
  for (const Case& c : {Case{"a recovery from the backup killed mid-way", true},
                        Case{"damaged file and backup, a new game each time", false}}) {
    SCOPED_TRACE(c.what);
    for (const auto& name : Names()) fs::remove(dir_ / name);
    MainData good;
    good.gem = 42;
    for (int round = 0; round < 10; ++round) {
      // Puts the same damage back after the previous round's recovery restored a good file, so ten
      // rounds present identical bytes ten times.
      WriteRaw("mainData", "the same damage");
      if (!c.goodBackup) {
        WriteRaw("mainData.bak", "the same damage");
      } else if (round == 0) {
        // Saved straight under the backup's name and only in round 0; the later rounds rely on
        // recovery leaving the backup in place.
        JsonFileSystem::SaveByJson(good, "mainData.bak");
      }
      fs::path keptAt;
      auto loaded = JsonFileSystem::LoadOrRecover("mainData", &keptAt);
      EXPECT_EQ(loaded.has_value(), c.goodBackup);
      // The path is filled only when nothing could be recovered, and then names the kept copy of
      // the main file. With a good backup it stays empty, as declared afresh in each round.
      EXPECT_EQ(keptAt, c.goodBackup ? fs::path() : dir_ / DamagedCopies("mainData").front()) << "round " << round;
    }
    ASSERT_EQ(DamagedCopies("mainData").size(), 1u);
    EXPECT_EQ(Raw(DamagedCopies("mainData").front()), "the same damage");
    EXPECT_TRUE(DamagedCopies("mainData.bak").empty()) << "the backup's bytes are the kept copy's";
  }
}

// Each new damage is kept; past the cap the oldest copies go, the newest stay.
TEST_F(JsonFileSystemTest, DamagedContentsBeyondTheCapKeepOnlyTheNewest) {
  // A good backup lets all eight rounds below recover, so each round adds one new damaged content
  // and nothing else.
  JsonFileSystem::SaveByJson(MainData{}, "mainData.bak");
  std::vector<std::string> damages;
  for (int round = 0; round < 8; ++round) {
    damages.push_back("damage number " + std::to_string(round));
    WriteRaw("mainData", damages.back());
    ASSERT_TRUE(JsonFileSystem::LoadOrRecover("mainData").has_value());
  }
  // Damaging the backup as well makes this recovery fail and adds two contents at once, ten in
  // all.
  WriteRaw("mainData.bak", "a damaged backup too");
  WriteRaw("mainData", "and the newest damage");
  fs::path keptAt;
  EXPECT_FALSE(JsonFileSystem::LoadOrRecover("mainData", &keptAt).has_value());
  EXPECT_EQ(Raw(keptAt.filename().string()), "and the newest damage");

  std::vector<std::string> kept;
  for (const auto& base : {"mainData", "mainData.bak"})
    for (const auto& name : DamagedCopies(base)) kept.push_back(Raw(name));
  std::sort(kept.begin(), kept.end());
  // Five of the ten survive, counted over both names together: numbers 0 to 4 are gone, while 5,
  // 6, 7, the backup's damage and the newest remain. Both lists are sorted because copies are
  // collected per name, not by age.
  std::vector<std::string> newest = {damages[5], damages[6], damages[7], "a damaged backup too", "and the newest damage"};
  std::sort(newest.begin(), newest.end());
  EXPECT_EQ(kept, newest);
}

// Here no load comes first: SaveByJson itself has to notice that the existing file is unreadable
// and set it aside. The second damage overwrites a good file directly, so no good file is ever
// replaced by a save and no backup may appear.
TEST_F(JsonFileSystemTest, SaveNeverOverwritesAnUnreadableFile) {
  WriteRaw("mainData", "first damage");
  JsonFileSystem::SaveByJson(MainData{}, "mainData");
  WriteRaw("mainData", "second damage");
  JsonFileSystem::SaveByJson(MainData{}, "mainData");
  std::vector<std::string> kept;
  for (const auto& name : DamagedCopies("mainData")) kept.push_back(Raw(name));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
  EXPECT_FALSE(JsonFileSystem::ExistsJson("mainData.bak")) << "damaged text never becomes the backup";
  EXPECT_TRUE(JsonFileSystem::LoadFromJson("mainData").has_value());
}

TEST_F(JsonFileSystemTest, NoFileMeansANewGameAndNothingIsCreated) {
  EXPECT_FALSE(JsonFileSystem::ExistsJson("mainData"));
  EXPECT_FALSE(JsonFileSystem::LoadOrRecover("mainData").has_value());
  // Checked before the LoadFromJson call, so it covers recovery alone: looking for a save must not
  // create files.
  EXPECT_TRUE(Names().empty());
  EXPECT_FALSE(JsonFileSystem::LoadFromJson("mainData").has_value());
  EXPECT_TRUE(engine::Log::Contains("failed to load data from " + (dir_ / "mainData").string() + ". \n "));
}

TEST_F(JsonFileSystemTest, WrongOrInvalidKeyNeverTouchesTheFile) {
  JsonFileSystem::SaveByJson(MainData{}, "mainData");
  std::string bytes = Raw("mainData");

  // Still eight letters, so the key is accepted and unscrambling runs, but the result is not a
  // readable record. The four-letter key further down is refused before any text is processed.
  engine::Settings::Set("saveKey", "LongQing");
  EXPECT_FALSE(JsonFileSystem::LoadFromJson("mainData").has_value());
  EXPECT_TRUE(engine::Log::Contains("failed to load data from"));

  engine::Settings::Set("saveKey", "Qing");
  // The messages expected below must come from the invalid key, not from the failed load above.
  engine::Log::Clear();
  EXPECT_FALSE(JsonFileSystem::LoadOrRecover("mainData").has_value());
  EXPECT_FALSE(JsonFileSystem::SaveByJson(MainData{}, "mainData"));
  EXPECT_TRUE(engine::Log::Contains("save key refused"));
  EXPECT_TRUE(engine::Log::Contains("failed to save data to"));
  // A single name means that neither a damaged copy nor a backup was made: a key problem must not
  // be treated as file damage.
  EXPECT_EQ(Names(), (std::vector<std::string>{"mainData"}));
  EXPECT_EQ(Raw("mainData"), bytes);
}

TEST_F(JsonFileSystemTest, SaveIntoAFolderThatCannotBeWrittenIsLoggedAndLeavesTheRecord) {
  // The blocker is a regular file, so no folder can be created beneath it. Unlike removed write
  // permission, this also stops a process running as root.
  WriteRaw("blocker", "a file where the folder should be");
  engine::Files::SetDataDir(dir_ / "blocker" / "data");
  MainData record = FullyChangedRecord();
  EXPECT_FALSE(JsonFileSystem::SaveByJson(record, "mainData"));
  EXPECT_TRUE(engine::Log::Contains("failed to save data to " + (dir_ / "blocker" / "data" / "mainData").string() +
                                    ". \n "));
  // The helper builds the same record on every call, so a second one serves as the untouched
  // original.
  EXPECT_EQ(record, FullyChangedRecord());
}

TEST_F(JsonFileSystemTest, DeleteSaveFileRemovesTheFileAndLogsWhenThereIsNone) {
  JsonFileSystem::SaveByJson(MainData{}, "mainData");
  JsonFileSystem::DeleteSaveFile("mainData");
  EXPECT_FALSE(JsonFileSystem::ExistsJson("mainData"));
  // Checked between the two deletions, because the second one logs this very message on purpose.
  EXPECT_FALSE(engine::Log::Contains("failed to delete data"));
  JsonFileSystem::DeleteSaveFile("mainData");
  EXPECT_TRUE(engine::Log::Contains("failed to delete data from " + (dir_ / "mainData").string() + ". \n "));
}

// The writer is held on a save in folder A (its temporary file is a pipe nobody reads yet) while a
// second save for A waits behind it and the data folder moves to B: both still land in A.
TEST_F(JsonFileSystemTest, SaveHandedOverForOneFolderLandsThereAfterTheFolderChanged) {
  // Drains saves still queued from earlier, so the writer is idle and takes the held save first.
  JsonFileSystem::WaitForSaves();
  // The name must match the temporary file the writer opens for "a-held". Opening a pipe for
  // writing blocks until a reader appears, which holds the writer there.
  ASSERT_EQ(::mkfifo((dir_ / "a-held.tmp").c_str(), 0600), 0);
  MainData record = FullyChangedRecord();
  JsonFileSystem::SaveInBackground(record, "a-held");
  JsonFileSystem::SaveInBackground(record, "mainData");
  const fs::path other = test::MakeTempFolder("coredata-other");
  engine::Files::SetDataDir(other);
  // O_NONBLOCK lets this open return at once even if the writer has not reached the pipe yet. It
  // comes after the folder change, so the second save is still waiting when the folder moves.
  int pipe = ::open((dir_ / "a-held.tmp").c_str(), O_RDONLY | O_NONBLOCK);  // lets the held write go on
  JsonFileSystem::WaitForSaves();
  // Closed only after the writer has finished; without a reader, a write to the pipe would fail.
  if (pipe >= 0) ::close(pipe);
  EXPECT_FALSE(fs::exists(other / "mainData"));
  engine::Files::SetDataDir(dir_);
  EXPECT_EQ(JsonFileSystem::LoadFromJson("mainData"), record);
  fs::remove_all(other);
}

// A second copy of this test binary saves without pause through the background writer and is
// killed at a moment of the parent's choosing: the file and its backup must each be a whole record.
// (A fresh process rather than a fork, so no writer thread of an earlier test is inherited.)
TEST_F(JsonFileSystemTest, KilledWhileTheWriterIsMidWriteLeavesWholeRecords) {
  MainData record = FullyChangedRecord();
  // The child's branch. It drops the folder its own SetUp made, because it never reaches TearDown,
  // and then saves into the parent's folder. The coin changes on every pass so successive files
  // differ, and the loop ends only when the parent kills the process.
  if (const char* childDir = std::getenv("IDLE_SAVE_CHILD_DIR")) {
    fs::remove_all(dir_);
    engine::Files::SetDataDir(childDir);
    for (int32_t coin = 0;; ++coin) {
      record.coin = coin;
      JsonFileSystem::SaveInBackground(record, "mainData");
    }
  }
  // Built from the running test's own names, so the child runs just this test and a rename needs
  // no change here.
  const std::string filter = "--gtest_filter=" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) +
                             "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::setenv("IDLE_SAVE_CHILD_DIR", dir_.c_str(), 1);
      ::execl("/proc/self/exe", "unit_tests", filter.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    bool saving = test::WaitUntil([&] { return fs::exists(dir_ / "mainData.bak"); });
    ::usleep(static_cast<useconds_t>(2000 + round * 3000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Asserted only after the kill and the wait, so a failed round leaves no child process
    // running.
    ASSERT_TRUE(saving) << "the child never saved";
    // LoadFromJson rather than LoadOrRecover, so a torn file shows as a failure instead of being
    // repaired first.
    EXPECT_TRUE(JsonFileSystem::LoadFromJson("mainData").has_value());
    EXPECT_TRUE(JsonFileSystem::LoadFromJson("mainData.bak").has_value());
    EXPECT_TRUE(DamagedCopies("mainData").empty());
  }
}

TEST_F(JsonFileSystemTest, MissingFileBesideAWholeBackupIsRestoredBeforePlay) {
  MainData record;
  record.level = 30;
  JsonFileSystem::SaveByJson(record, "mainData");
  // Leaves only the backup, as if the main file's name had never been put back.
  fs::rename(dir_ / "mainData", dir_ / "mainData.bak");

  auto loaded = JsonFileSystem::LoadOrRecover("mainData");
  ASSERT_TRUE(loaded.has_value()) << "a crash of an earlier recovery left only the backup";
  EXPECT_EQ(loaded->level, 30);
  EXPECT_EQ(JsonFileSystem::LoadFromJson("mainData")->level, 30);
  EXPECT_EQ(JsonFileSystem::LoadFromJson("mainData.bak")->level, 30);
  EXPECT_FALSE(JsonFileSystem::SavesFailing());
}

// The folder as a power loss would leave it after the first `count` journaled operations reached
// the disk: names change in order, and a file keeps only the data it last flushed.
std::map<std::string, std::string> CrashState(const std::map<std::string, std::string>& before,
                                              const std::vector<std::string>& journal, std::size_t count) {
  // data is what a running process would read; flushed is what survives the power loss.
  struct File { std::string data, flushed; };
  std::vector<File> files;
  // Names point to entries by index, so a hard link can share one file between two names and a
  // rename moves no content.
  std::map<std::string, std::size_t> names;
  for (const auto& [name, bytes] : before) {
    names[name] = files.size();
    // Files present before the run count as fully on disk.
    files.push_back({bytes, bytes});
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::istringstream op(journal[i]);
    std::string kind, a, b;
    op >> kind >> a >> b;
    if (kind == "open") {  // "open trunc|keep NAME"
      // The index is taken just before the entry is appended, so it points at the new one. A new
      // file starts with nothing flushed and survives a crash as an empty file until its first
      // fsync.
      if (!names.count(b)) names[b] = files.size(), files.push_back({});
      // Only the live data is cleared. Until the next fsync a crash still brings back the old
      // content.
      if (a == "trunc") files[names[b]].data.clear();
    } else if (kind == "write") {
      // The bytes arrive as pairs of hex digits, so "7b22" appends an opening brace and a quote. A
      // name never opened makes at() throw, which fails the test instead of passing over a broken
      // journal.
      for (std::size_t h = 0; h + 1 < b.size(); h += 2) files[names.at(a)].data += static_cast<char>(std::stoi(b.substr(h, 2), nullptr, 16));
    } else if (kind == "fsync" && a != ".") {
      // A flush of the folder itself, written as ".", changes nothing here because names are
      // already taken to reach the disk in order.
      files[names.at(a)].flushed = files[names.at(a)].data;
    } else if (kind == "rename") {
      // The target name drops its former file and takes over this one. If the file was never
      // flushed, the target ends up empty after the crash, which is the mistake this model is
      // meant to expose.
      names[b] = names.at(a), names.erase(a);
    } else if (kind == "link") {
      names[b] = names.at(a);
    } else if (kind == "unlink") {
      names.erase(a);
    }
  }
  std::map<std::string, std::string> after;
  for (const auto& [name, file] : names) after[name] = files[file].flushed;
  return after;
}

// A recovery from the backup and the first save after it, journaled by the disk shim in a copy of
// this binary; then every prefix of its operations is laid out as a crash would leave it and started
// from again: each must give back the level-30 record.
TEST_F(JsonFileSystemTest, PowerLossAtAnyStepOfARecoveryKeepsTheRecord) {
  // The child's branch: it works in the parent's folder and returns before the parent's part, so
  // it starts no further copy. Watching begins just before the recovery, so the journal holds only
  // the recovery and the save after it.
  if (test::disk::InShimmedCopy()) {
    fs::path dir = std::getenv("IDLE_RECOVERY_DIR");
    engine::Files::SetDataDir(dir);
    test::disk::Watch(dir, std::getenv("IDLE_RECOVERY_JOURNAL"));
    auto loaded = JsonFileSystem::LoadOrRecover("mainData");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(JsonFileSystem::SaveByJson(*loaded, "mainData"));  // the hub's first save
    return;
  }
  MainData record;
  record.level = 30;
  JsonFileSystem::SaveByJson(record, "mainData");
  fs::rename(dir_ / "mainData", dir_ / "mainData.bak");
  WriteRaw("mainData", "torn");
  // Taken before the child runs, because the child changes these same files and the replay has to
  // start from the original state.
  std::map<std::string, std::string> before;
  for (const auto& name : Names()) before[name] = Raw(name);
  // Beside the folder rather than inside it, so the journal is not among the files being watched.
  const fs::path journalFile = dir_.string() + ".journal";

  std::string output;
  ASSERT_EQ(test::disk::RunCurrentTestWithShim({"IDLE_RECOVERY_DIR=" + dir_.string(),
                                                "IDLE_RECOVERY_JOURNAL=" + journalFile.string()},
                                               output),
            0)
      << output;
  std::vector<std::string> journal;
  std::istringstream lines(test::ReadFile(journalFile));
  for (std::string line; std::getline(lines, line);) journal.push_back(line);
  fs::remove(journalFile);
  // Without a minimum, an empty journal would leave only the starting state to check and the test
  // would prove little.
  ASSERT_GE(journal.size(), 4u);

  const fs::path crashed = test::MakeTempFolder("coredata-crash");
  // Runs from no operation to all of them, so a journal of n lines gives n + 1 crash states.
  for (std::size_t count = 0; count <= journal.size(); ++count) {
    SCOPED_TRACE("crash after " + std::to_string(count) + " operations" +
                 (count ? ", the last: " + journal[count - 1].substr(0, 40) : std::string()));
    fs::remove_all(crashed);
    fs::create_directories(crashed);
    for (const auto& [name, bytes] : CrashState(before, journal, count)) std::ofstream(crashed / name, std::ios::binary) << bytes;
    engine::Files::SetDataDir(crashed);
    // Every state goes through the normal start-up path. The torn text cannot yield level 30, so
    // the value shows that a whole record survived under one of the names.
    auto restarted = JsonFileSystem::LoadOrRecover("mainData");
    ASSERT_TRUE(restarted.has_value());
    EXPECT_EQ(restarted->level, 30);
  }
  fs::remove_all(crashed);
}

}  // namespace
}  // namespace game

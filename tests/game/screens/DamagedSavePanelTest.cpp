// The damaged save's path in the dialog: a label breaks lines only at spaces and wide characters,
// so the path is broken into lines that fit, at its "/" where it can be.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/screens/DamagedSavePanel.hpp"

namespace {

using game::DamagedSavePanel;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DamagedSavePanelTest, ThePathIsBrokenIntoLinesThatFitAfterItsSlashes) {
  struct Case {
    std::string path;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"/tmp/data/mainData.damaged-1", {"/tmp/data/", "mainData.d", "amaged-1"}},
      {"/a/b/c", {"/a/b/c"}},
      {"/home/x/mainData.damaged-1799039665", {"/home/x/", "mainData.d", "amaged-179", "9039665"}},
      {"/玩家/数据", {"/玩家/", "数据"}},
      {"/数据数据数据数据", {"/数据数", "据数据", "数据"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Lines(DamagedSavePanel::PathLines(c.path, 10)), c.lines);
  }
}

}  // namespace

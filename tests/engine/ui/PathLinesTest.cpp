// Paths shown in labels: a label breaks lines only at spaces and wide characters, so a path is broken
// into lines that fit, at its "/" where it can be, alone or inside a sentence.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/PathLines.hpp"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PathLinesTest, APathIsBrokenIntoLinesThatFitAfterItsSlashes) {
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
    EXPECT_EQ(Lines(engine::PathLines(c.path, 10)), c.lines);
  }
}

TEST(PathLinesTest, OnlyTheWordsTooWideForALineAreBroken) {
  EXPECT_EQ(engine::BreakLongWords("folder /a/b in use", 10), "folder /a/b in use");
  EXPECT_EQ(Lines(engine::BreakLongWords("the folder /tmp/data/mainData.damaged-1 is in use", 10)),
            (std::vector<std::string>{"the folder /tmp/data/", "mainData.d", "amaged-1 is in use"}));
  EXPECT_EQ(engine::BreakLongWords("one\ntwo  three", 5), "one\ntwo  three");
}

}  // namespace

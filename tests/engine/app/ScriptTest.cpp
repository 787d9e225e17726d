/*
 * Checks how script text becomes a list of commands. Parse fills the list and returns true, or
 * returns false with an error that begins with the number of the bad line; Load does the same from
 * a file.
 */
#include "engine/app/Script.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using K = ScriptCommand::Kind;

TEST(Script, ParsesCommandsSkippingBlanksAndComments) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(Script::Parse("# start\n\nwait 1.5\nclick StartPanel/StartBtn\n  tap 540 960.5\n"
                            "type Panel/Input  hello world \nprint Panel/Label\nshot out.png\nquit\n",
                            cmds, error))
      << error;
  ASSERT_EQ(cmds.size(), 7u);
  EXPECT_EQ(cmds[0].kind, K::Wait);
  EXPECT_EQ(cmds[0].seconds, 1.5);
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_EQ(cmds[1].path, "StartPanel/StartBtn");
  EXPECT_EQ(cmds[2].kind, K::Tap);
  EXPECT_EQ(cmds[2].x, 540.f);
  EXPECT_EQ(cmds[2].y, 960.5f);
  EXPECT_EQ(cmds[3].path, "Panel/Input");
  // The text after the path keeps its inner space but loses the spaces around it.
  EXPECT_EQ(cmds[3].text, "hello world");
  EXPECT_EQ(cmds[4].kind, K::Print);
  EXPECT_EQ(cmds[5].path, "out.png");
  EXPECT_EQ(cmds[6].kind, K::Quit);
  EXPECT_EQ(cmds[6].line, 9);
}

TEST(Script, ReportsTheLineOfABadCommand) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
      {"wait\n", "line 1: wait"},
      {"wait -1\n", "line 1: wait"},
      {"wait soon\n", "line 1: wait"},
      {"\n\ntap 10\n", "line 3: tap"},
      {"tap 1 2 3\n", "line 1: tap"},
      {"click\n", "line 1: click"},
      {"click A B\n", "line 1: click"},
      {"print\n", "line 1: print"},
      {"shot\n", "line 1: shot"},
      {"type\n", "line 1: type"},
      {"quit now\n", "line 1: quit"},
      {"Click A\n", "line 1: unknown command 'Click'"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_FALSE(Script::Parse(c.text, cmds, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(Script, MissingFileIsAnError) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  EXPECT_FALSE(Script::Load("/nonexistent/script.txt", cmds, error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

}  // namespace
}  // namespace engine

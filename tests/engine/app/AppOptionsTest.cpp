/*
 * Checks the command-line parser by handing it argument lists and reading back the options object
 * and the error text. A full list must fill each field with its converted value, an empty list
 * must succeed and leave the defaults, and a malformed list must be refused with a reason that
 * names the option or value at fault.
 */
#include "engine/app/AppOptions.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AppOptions, ParsesEveryOption) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(AppOptions::Parse({"--data-dir", "/tmp/d", "--settings", "s.json", "--seed", "42", "--headless",
                                 "--seconds", "2.5", "--script", "run.txt", "--verbose"},
                                o, error))
      << error;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.settingsFile, "s.json");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless);
  // Exact comparison works because 2.5 has an exact binary form.
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.script, "run.txt");
  EXPECT_TRUE(o.verbose);
  EXPECT_FALSE(o.help);
}

TEST(AppOptions, DefaultsWhenAbsent) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(AppOptions::Parse({}, o, error));
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.seconds);
  EXPECT_FALSE(o.verbose);
  EXPECT_TRUE(o.dataDir.empty());
}

TEST(AppOptions, RefusesBadArguments) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // A number must be used up whole, so 12x fails although it starts with digits. An infinite
  // duration is refused like a negative one, and an option at the end of the list has no value to
  // take.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"headless"}, "unknown option 'headless'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "bad value '-1' for --seed"},
      {{"--seed", "12x"}, "bad value '12x' for --seed"},
      {{"--seconds", "abc"}, "bad value 'abc' for --seconds"},
      {{"--seconds", "-3"}, "bad value '-3' for --seconds"},
      {{"--seconds", "inf"}, "bad value 'inf' for --seconds"},
      {{"--data-dir", ""}, "bad value '' for --data-dir"},
      {{"--headless", "--script"}, "--script needs a value"},
  };
  for (const auto& c : cases) {
    AppOptions o;
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(c.args, o, error)) << c.args[0];
    // Only part of the message is compared, so the parser may add text around the reason.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine

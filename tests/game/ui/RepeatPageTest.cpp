// The page size a screen reads from its layout: the repeat's own "page", whatever the cells show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Assets.hpp"
#include "game/ui/RepeatPage.hpp"

namespace {

using game::RepeatPage;
using json = nlohmann::json;

json Layout(json repeat) {
  return {{"name", "Panel"},
          {"children",
           {{{"name", "Contents"},
             {"children", {{{"name", "Header"}}, {{"name", "{}"}, {"repeat", repeat}}}}}}}};
}

TEST(RepeatPageTest, ThePageIsTheRepeatsOwnEvenWhereCellsOfTheFirstPageStartHidden) {
  struct Case {
    const char* what;
    json repeat;
    std::optional<int> page;
  };
  const Case cases[] = {
      {"a paged repeat", {{"count", 10}, {"page", 4}}, 4},
      {"a first-page cell the layout hides", {{"count", 10}, {"page", 4}, {"cells", {{"2", {{"active", false}}}}}}, 4},
      {"no page: all of the cells", {{"count", 10}}, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(RepeatPage::Of(Layout(c.repeat), "Contents"), c.page) << c.what;
  EXPECT_EQ(RepeatPage::Of(Layout({{"count", 10}}), "Header"), std::nullopt) << "a node with no repeat below it";
  EXPECT_EQ(RepeatPage::Of(Layout({{"count", 10}}), "Nowhere"), std::nullopt);
}

TEST(RepeatPageTest, TheHandbookPagesSixRowsOfSixAndAMissingLayoutGivesNothing) {
  engine::Assets::SetRoot(IDLE_SOURCE_DIR "/assets");
  EXPECT_EQ(RepeatPage::OfLayout("TujianPanel", "Contents"), 36);
  EXPECT_EQ(RepeatPage::OfLayout("NoSuchPanel", "Contents"), std::nullopt);
  engine::Assets::SetRoot({});
}

}  // namespace

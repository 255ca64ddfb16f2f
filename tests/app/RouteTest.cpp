// The pilot's route files: every step as written, and what is wrong with a line, named by its number.
#include <gtest/gtest.h>

#include "app/Route.h"
#include "runtime/core/Type.h"

namespace {

using Kind = app::RouteStep::Kind;

TEST(Route, ReadsEveryStep) {
  std::vector<app::RouteStep> route;
  ASSERT_EQ(app::parseRoute("# the desert\n"
                            "\n"
                            "wait 3\n"
                            "press space   # the letter\n"
                            "hold D 12\n"
                            "tap 736 448.5\n"
                            "tap-on IntroSwap\n"
                            "walk 860 -40 within 200\n"
                            "walk-to Sword1\n"
                            "strike Soulfire\n"
                            "push MoveableBlock up within 300\n"
                            "fight Sli within 30\n"
                            "exit r_Desert_Climb\n"
                            "until-room r_Desert within 5\n"
                            "until Soulfire.active=1\n"
                            "until Zudoz.equipTwo=sword\n",
                            route),
            "");
  // Stops here on a wrong count, since the loop below indexes the fourteen expected rows by the
  // route's size.
  ASSERT_EQ(route.size(), 14u);
  // frames is the step's own count for wait and hold (3 and 12), the number after within where one
  // is written, such as 200 for the walk, and otherwise the default limit.
  const struct {
    Kind kind;
    int line;
    std::uint64_t frames;
  } expected[] = {
      {Kind::Wait, 3, 3},
      {Kind::Press, 4, app::kDefaultLimit},
      {Kind::Hold, 5, 12},
      {Kind::Tap, 6, app::kDefaultLimit},
      {Kind::TapOn, 7, app::kDefaultLimit},
      {Kind::Walk, 8, 200},
      {Kind::WalkTo, 9, app::kDefaultLimit},
      {Kind::Strike, 10, app::kDefaultLimit},
      {Kind::Push, 11, 300},
      {Kind::Fight, 12, 30},
      {Kind::Exit, 13, app::kDefaultLimit},
      {Kind::UntilRoom, 14, 5},
      {Kind::Until, 15, app::kDefaultLimit},
      {Kind::Until, 16, app::kDefaultLimit},
  };
  for (size_t i = 0; i < route.size(); ++i) {
    SCOPED_TRACE(route[i].text);
    EXPECT_EQ(route[i].kind, expected[i].kind);
    EXPECT_EQ(route[i].line, expected[i].line);
    EXPECT_EQ(route[i].frames, expected[i].frames);
  }
  EXPECT_EQ(route[1].key, rt::Key::Space) << "key names in any case";
  EXPECT_EQ(route[1].text, "press space") << "the line as written, without its comment";
  EXPECT_EQ(route[2].key, rt::Key::D);
  EXPECT_EQ(route[3].x, 736);
  EXPECT_EQ(route[3].y, 448.5);
  EXPECT_EQ(route[4].type, rt::Types::find("IntroSwap"));
  // A minus sign is accepted as part of a coordinate.
  EXPECT_EQ(route[5].y, -40);
  EXPECT_EQ(route[8].type->name(), "MoveableBlock");
  EXPECT_EQ(route[8].facing, 2) << "up, as Zudoz faces";
  EXPECT_EQ(route[9].type->name(), "Sli");
  EXPECT_EQ(route[10].name, "r_Desert_Climb");
  EXPECT_EQ(route[12].type->name(), "Soulfire");
  EXPECT_EQ(route[12].name, "active");
  EXPECT_EQ(route[12].value, "1");
  // The value is kept as text and, for a numeric field such as active, as a number too; sword
  // below is checked as text only.
  EXPECT_EQ(route[12].number, 1);
  EXPECT_EQ(route[13].value, "sword");

  // With up read as 2 above, these complete the facings: right 1, up 2, left 3, down 4.
  std::vector<app::RouteStep> pushes;
  ASSERT_EQ(app::parseRoute("push MoveableBlock right\npush MoveableBlock left\npush MoveableBlock down\n", pushes),
            "");
  EXPECT_EQ(pushes[0].facing, 1);
  EXPECT_EQ(pushes[1].facing, 3);
  EXPECT_EQ(pushes[2].facing, 4);

  // A fight without within takes a limit constant of its own, not the default.
  std::vector<app::RouteStep> fight;
  ASSERT_EQ(app::parseRoute("fight Sli", fight), "");
  EXPECT_EQ(fight[0].frames, app::kFightLimit);
}

// Each row pairs a faulty line with a fragment its error must hold, so the rest of the wording may
// change. Near misses give different errors: a bare within after walk 1 2 counts as a wrong number
// of arguments, while within 0 is a bad limit.
TEST(Route, NamesTheLineOfWhatIsWrong) {
  const struct {
    const char* line;
    const char* says;
  } bad[] = {
      {"jump 3", "unknown step jump"},
      {"wait", "takes 1"},
      {"wait 0", "from 1"},
      {"wait x", "from 1"},
      {"wait 5 within 9", "takes no limit"},
      {"press Q", "unknown key Q"},
      {"press", "takes 1"},
      {"hold D", "takes 2"},
      {"hold D 0", "from 1"},
      {"tap 3", "takes 2"},
      {"tap x 3", "numbers"},
      {"tap-on NoSuchType", "unknown type NoSuchType"},
      {"walk 1 2 3", "takes 2"},
      {"walk 1 2 within", "takes 2"},
      {"walk 1 2 within 0", "within needs"},
      {"walk-to", "takes 1"},
      {"fight NoSuchType", "unknown type"},
      {"push MoveableBlock", "takes 2"},
      {"push MoveableBlock north", "a facing (right, up, left or down), not north"},
      {"push NoSuchType up", "unknown type"},
      {"exit", "takes 1"},
      {"until Soulfire", "TYPE.FIELD=VALUE"},
      {"until Soulfire.=1", "TYPE.FIELD=VALUE"},
      {"until .active=1", "TYPE.FIELD=VALUE"},
      {"until Soulfire.noSuchField=1", "has no field noSuchField"},
      {"until NoSuchType.x=1", "unknown type"},
      {"until Soulfire.active=lit", "active is a number, not lit"},
  };
  for (const auto& c : bad) {
    std::vector<app::RouteStep> route;
    // The faulty line goes in third, behind a valid step and a comment, so the 3 in the error
    // shows that comment lines are counted.
    const std::string err = app::parseRoute(std::string("wait 1\n# fine so far\n") + c.line + "\n", route);
    EXPECT_NE(err.find("route line 3: "), std::string::npos) << c.line << ": " << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.line << ": " << err;
  }
}

}  // namespace

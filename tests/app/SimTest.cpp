// The headless runner: its command line, its input scripts, and the real executable end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SimOptions.h"
#include "rooms/Rooms.h"
#include "tests/support/Environment.h"
#include "tests/support/RunSim.h"

namespace {

using testing_support::runSim;

// Gives an empty folder. The process id keeps test processes running at the same time apart, and
// the name keeps the tests within one process apart. Whatever an earlier process with the same id
// left there is removed first. Removing the folder afterwards is up to the caller.
std::filesystem::path tempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("zudoz-simtest-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The parser returns its error as text, so an empty string means the options were taken. The
// checks below depend on that, and on the size assertions before creates, sets and shots are
// indexed.
TEST(SimOptions, ParsesEveryOption) {
  app::SimOptions o;
  ASSERT_EQ(app::parseSimOptions({"--room",       "r_MainMenu",
                                  "--saves",      "/tmp/x",
                                  "--seed",       "9",
                                  "--frames",     "50",
                                  "--every",      "5",
                                  "--watch",      "GameMaster",
                                  "--watch",      "Zudoz",
                                  "--watch-slot", "2",
                                  "--create",     "4:Sli@120.5,-30",
                                  "--set",        "3:Zudoz.curHearts=0.5",
                                  "--shot",       "7:/tmp/a.png",
                                  "--input",      "in.txt"},
                                 o),
            "");
  EXPECT_EQ(*o.room, "r_MainMenu");
  EXPECT_EQ(o.saves, "/tmp/x");
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.frames, 50u);
  EXPECT_EQ(o.every, 5u);
  // A repeated --watch adds to the list in the order given.
  EXPECT_EQ(o.watch, (std::vector<std::string>{"GameMaster", "Zudoz"}));
  EXPECT_EQ(o.watchSlot, 2);
  ASSERT_EQ(o.creates.size(), 1u);
  EXPECT_EQ(o.creates[0].frame, 4u);
  EXPECT_EQ(o.creates[0].type, "Sli");
  EXPECT_EQ(o.creates[0].x, 120.5);
  EXPECT_EQ(o.creates[0].y, -30);
  ASSERT_EQ(o.sets.size(), 1u);
  EXPECT_EQ(o.sets[0].frame, 3u);
  EXPECT_EQ(o.sets[0].type, "Zudoz");
  EXPECT_EQ(o.sets[0].field, "curHearts");
  // A --set value is still text at this point, even when it looks like a number.
  EXPECT_EQ(o.sets[0].value, "0.5");
  ASSERT_EQ(o.shots.size(), 1u);
  EXPECT_EQ(o.shots[0].file, "/tmp/a.png");
  EXPECT_EQ(o.inputFile, "in.txt");

  // These need options of their own: --room-file is refused together with --room, and --pilot
  // together with --input, as the rejected lists below show.
  app::SimOptions piloted;
  ASSERT_EQ(
      app::parseSimOptions({"--room-file", "rooms/r_New.tmj", "--pilot", "a.route", "--record", "a.input"}, piloted),
      "");
  EXPECT_EQ(piloted.roomFile, "rooms/r_New.tmj");
  EXPECT_EQ(piloted.pilotRoute, "a.route");
  EXPECT_EQ(piloted.recordFile, "a.input");
  EXPECT_FALSE(piloted.frames) << "a route runs until it is done";
}

// Only the presence of an error is checked, not its wording. Frames count from 1, so frame 0 is
// refused in --frames, --set and --create alike. --record is refused alone but was accepted above
// beside --pilot.
TEST(SimOptions, RejectsWhatItCannotRun) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "0"},
      {"--every", "-1"},
      {"--set", "Zudoz.x=1"},
      {"--set", "0:Zudoz.x=1"},
      {"--set", "1:Zudoz=1"},
      {"--set", "1:.x=1"},
      {"--shot", "5"},
      {"--shot", "x:a.png"},
      {"--bogus"},
      {"--room", ""},
      {"--room-file"},
      {"--room", "r_Desert", "--room-file", "r_New.tmj"},
      {"--create", "Sli@1,2"},
      {"--create", "0:Sli@1,2"},
      {"--create", "1:@1,2"},
      {"--create", "1:Sli"},
      {"--create", "1:Sli@1"},
      {"--create", "1:Sli@1,"},
      {"--create", "1:Sli@x,2"},
      {"--create", "1:Sli,1@2"},
      {"--watch-slot", "4"},
      {"--pilot"},
      {"--pilot", "a.route", "--input", "in.txt"},
      {"--record", "a.input"},
  };
  for (const auto& args : bad) {
    app::SimOptions o;
    // Joined only to name the failing command line in the message.
    std::string all;
    for (const std::string& a : args) all += a + " ";
    EXPECT_NE(app::parseSimOptions(args, o), "") << all;
  }
}

// Events are grouped by frame and keep their written order within it. The five events here fall on
// frames 1, 4, 5 and 6, which gives four groups, with two events in frame 4. The blank line, the
// comment and the carriage return at the end of one line must not disturb the reading.
TEST(SimOptions, InputScriptsGiveEventsByFrame) {
  app::InputScript s;
  ASSERT_EQ(
      app::parseInputScript(
          "# walk right\n1 key down D\n\n4 key up D\r\n4 tap down 750.5 440\n5 tap move 700 420\n6 tap up 750 440\n",
          s),
      "");
  ASSERT_EQ(s.events.size(), 4u);
  ASSERT_EQ(s.events[4].size(), 2u);
  EXPECT_EQ(s.events[1][0].kind, rt::InputEvent::Kind::KeyDown);
  EXPECT_EQ(s.events[1][0].key, rt::Key::D);
  EXPECT_EQ(s.events[4][0].kind, rt::InputEvent::Kind::KeyUp);
  EXPECT_EQ(s.events[4][1].kind, rt::InputEvent::Kind::PointerDown);
  EXPECT_EQ(s.events[4][1].x, 750.5);
  EXPECT_EQ(s.events[5][0].kind, rt::InputEvent::Kind::PointerMove);
  EXPECT_EQ(s.events[5][0].x, 700);
  EXPECT_EQ(s.events[5][0].y, 420);
  EXPECT_EQ(s.events[6][0].kind, rt::InputEvent::Kind::PointerUp);
  // end stays unset unless the script has an end line, which tells a script that closes the run
  // from one that doesn't.
  EXPECT_FALSE(s.end);

  app::InputScript closing;
  ASSERT_EQ(app::parseInputScript("3 key up W\n3 quit\n9 end\n", closing), "");
  // quit is an event of its frame like a key, whereas end is reported through its own field, here
  // 9.
  ASSERT_EQ(closing.events[3].size(), 2u);
  EXPECT_EQ(closing.events[3][1].kind, rt::InputEvent::Kind::Quit) << "after the frame's other events, as written";
  EXPECT_EQ(closing.end, 9u);

  for (const char* bad :
       {"0 key down D", "x key down D", "1 key press D", "1 key down Q", "1 tap down 5", "1 key move D", "1 tap move 5",
        "1 hop down D", "1 key down D extra", "1 quit now", "quit", "1 end now", "0 end"}) {
    app::InputScript t;
    const std::string err = app::parseInputScript(bad, t);
    EXPECT_NE(err.find("input line 1"), std::string::npos) << bad;
  }
  // A second end is an error even though each line is valid by itself, and the error names the
  // later line.
  app::InputScript twice;
  EXPECT_NE(app::parseInputScript("5 end\n7 end\n", twice).find("input line 2"), std::string::npos);
}

// What the pilot writes reads back as the very events it sent, a tap's coordinates to the last bit.
TEST(SimOptions, AnEventWrittenAsALineReadsBackTheSame) {
  using Kind = rt::InputEvent::Kind;
  // The coordinates are ones that careless formatting would change: 0.1 + 0.2 is not exactly 0.3
  // as a double, -1.0 / 3 has no finite decimal form, and 1e-7 would become zero with six
  // decimals.
  const rt::InputEvent events[] = {
      {Kind::KeyDown, rt::Key::Space},
      {Kind::KeyUp, rt::Key::Num2},
      {.kind = Kind::PointerDown, .x = 736, .y = 448},
      {.kind = Kind::PointerMove, .x = 0.1 + 0.2, .y = -1.0 / 3},
      {.kind = Kind::PointerUp, .x = 1e-7, .y = 799.999999999},
      {.kind = Kind::Quit},
  };
  // Six lines for the same frame, so reading them back must give one group, frame 12, holding the
  // events in this order.
  std::string text;
  for (const rt::InputEvent& e : events) text += app::inputLine(12, e) + "\n";
  app::InputScript back;
  ASSERT_EQ(app::parseInputScript(text, back), "") << text;
  ASSERT_EQ(back.events.size(), 1u);
  const std::vector<rt::InputEvent>& read = back.events[12];
  ASSERT_EQ(read.size(), std::size(events));
  for (size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(text);
    EXPECT_EQ(read[i].kind, events[i].kind);
    // The key is compared for key events only, as it means nothing for a pointer event or a quit.
    if (read[i].kind == Kind::KeyDown || read[i].kind == Kind::KeyUp) {
      EXPECT_EQ(read[i].key, events[i].key);
    }
    // Exact comparison is intended: a tolerance would hide digits lost in writing.
    EXPECT_EQ(read[i].x, events[i].x);
    EXPECT_EQ(read[i].y, events[i].y);
  }
}

// No room is named, so the run starts in room index 0, the menu. The empty slot folder keeps slots
// saved elsewhere out of the result. Frame numbers start at 1, so line i holds frame i + 1.
TEST(Sim, RunsRoomZeroAndPrintsAJsonLineForEveryFrame) {
  const auto saves = tempDir("every");
  const testing_support::SimResult r = runSim("--saves " + saves.string() + " --frames 100 --every 1");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 100u);
  for (size_t i = 0; i < r.lines.size(); ++i) {
    EXPECT_EQ(r.lines[i].find('\r'), std::string::npos) << "a line ends in \"\\n\" alone, on every platform";
    const auto j = nlohmann::json::parse(r.lines[i]);
    EXPECT_EQ(j["frame"], i + 1);
    EXPECT_EQ(j["roomIndex"], 0);
    EXPECT_EQ(j["room"], "r_MainMenu");
    EXPECT_TRUE(j["instances"].is_array());
  }
}

// 4 and 8 are the multiples of 4 up to 10. Frame 10 isn't one, but is printed because it is the
// last.
TEST(Sim, PrintsEveryKthFrameAndTheLast) {
  const testing_support::SimResult r = runSim("--frames 10 --every 4");
  ASSERT_EQ(r.exitCode, 0);
  std::vector<int> frames;
  for (const auto& line : r.lines) frames.push_back(nlohmann::json::parse(line)["frame"]);
  EXPECT_EQ(frames, (std::vector<int>{4, 8, 10}));
}

// Without --saves a run makes a slot folder of its own in the temporary folder and removes it when it ends:
// after its frames, when the game ends itself, and after an error alike.
TEST(Sim, ARunWithoutASlotFolderLeavesNothingBehind) {
  const auto tmp = tempDir("own-saves");
  std::ofstream(tmp / "quit.txt") << "1 key down Escape\n2 key up Escape\n";
  const std::string quit = "--input " + (tmp / "quit.txt").string();
  // The runs get this inner folder as their temporary folder, apart from quit.txt, so that it can
  // be checked for being empty.
  const std::filesystem::path runs = tmp / "runs";
  std::filesystem::create_directories(runs);
  const char* const variable = testing_support::kTempFolderVariable;
  const char* before = std::getenv(variable);
  // Copied now, because changing the environment may invalidate the pointer getenv returned.
  // Afterwards the pointer is only tested for null, which tells whether the variable was set at
  // all.
  const std::string restore = before ? before : "";
  // Set in this process so that the executable started by runSim inherits it.
  testing_support::setEnv(variable, runs.string().c_str());
  // The first three runs end normally with 0. The last two fail with 2, one on a value the field
  // doesn't take and one on a picture whose folder doesn't exist.
  const struct {
    std::string args;
    int exitCode;
  } cases[] = {
      {"--frames 3", 0},
      {"--slot 1 --frames 5", 0},  // writes a slot file
      {quit + " --frames 50", 0},  // Escape in the menu ends the game
      {"--frames 3 --set 2:GameMaster.language=x", 2},
      {"--frames 3 --shot 1:" + (tmp / "no" / "such" / "folder.png").string(), 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runSim(c.args).exitCode, c.exitCode) << c.args;
    EXPECT_TRUE(std::filesystem::is_empty(runs)) << c.args;
    // Starts the next case from an empty folder, so files left by one case are not blamed on the
    // one after it.
    std::filesystem::remove_all(runs);
    std::filesystem::create_directories(runs);
  }
  // A variable that was unset before is unset again instead of being left as an empty string,
  // which is a different state for later tests.
  if (before)
    testing_support::setEnv(variable, restore.c_str());
  else
    testing_support::unsetEnv(variable);
  std::filesystem::remove_all(tmp);
}

// Exit code 2 stands for input the runner refuses: an unknown key in a script, a script it can't
// read, or an unknown type, room or field.
TEST(Sim, BadInputIsAClearError) {
  const auto dir = tempDir("bad");
  std::ofstream(dir / "in.txt") << "1 key down Nope\n";
  EXPECT_EQ(runSim("--input " + (dir / "in.txt").string()).exitCode, 2);
  EXPECT_EQ(runSim("--input " + (dir / "missing.txt").string()).exitCode, 2);
  EXPECT_EQ(runSim("--watch NoSuchType").exitCode, 2);
  EXPECT_EQ(runSim("--room r_NoSuchRoom").exitCode, 2);
  EXPECT_EQ(runSim("--set 1:NoSuchType.x=1").exitCode, 2);
  EXPECT_EQ(runSim("--set 1:Instance.noSuchField=1").exitCode, 2);
  // The counterpart that must succeed: Instance is a known type, so the failure just above comes
  // from its field and not from the type.
  EXPECT_EQ(runSim("--watch Instance --frames 3").exitCode, 0);
}

// A room of a file the game does not hold: a fire on a floor walled in, laid out as a room file of the game.
const char* const kFireRoom = R"({
  "width": 40, "height": 40, "tilewidth": 32, "tileheight": 32,
  "layers": [ { "type": "objectgroup", "name": "things", "objects": [
    { "id": 1, "type": "Soulfire", "x": 860, "y": 820 },
    { "id": 2, "type": "Wall_Sandstone", "x": 700, "y": 700 },
    { "id": 3, "type": "Dune", "x": 500, "y": 500, "properties": [ { "name": "frameIndex", "type": "int", "value": 2 } ] }
  ] } ]
})";

// The run begins in the menu, where --slot 1 makes the choice, and is in the file's room by its
// sixth and last frame. That is why the first line is checked for the menu and only the last one
// for the new room.
TEST(Sim, ARoomFileIsEnteredAfterTheSlotChoiceAsARoomOfItsOwn) {
  const auto dir = tempDir("room-file");
  std::ofstream(dir / "r_FireTest.tmj") << kFireRoom;
  const testing_support::SimResult r =
      runSim("--slot 1 --room-file " + (dir / "r_FireTest.tmj").string() +
             " --frames 6 --every 1 --watch Zudoz --watch Camera --watch Dune --saves " + (dir / "saves").string());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.lines.size(), 6u);
  EXPECT_EQ(nlohmann::json::parse(r.lines[0])["room"], "r_MainMenu") << "the slot is chosen first";
  const auto last = nlohmann::json::parse(r.lines.back());
  EXPECT_EQ(last["room"], "r_FireTest") << "named after the file";
  // Worked out from the game's own table, so adding rooms doesn't break the test. Taking the
  // highest index instead of the number of rooms also holds if the indices have gaps.
  int highest = 0;
  for (const rt::RoomDef& room : rooms::table().rooms()) highest = std::max(highest, room.index);
  EXPECT_EQ(last["roomIndex"], highest + 1) << "one past the game's highest room index";
  // Keyed by type, so of several instances of one type only the last listed is kept.
  std::map<std::string, nlohmann::json> made;
  for (const auto& i : last["instances"]) made[i["type"]] = i;
  ASSERT_TRUE(made.count("Zudoz")) << "made by the fire at the slot's re-entry point";
  // The fire in the file stands at 860, 820. Zudoz only has to be within 40 px of it on each axis.
  EXPECT_NEAR(made["Zudoz"]["x"].get<double>(), 860, 40);
  EXPECT_NEAR(made["Zudoz"]["y"].get<double>(), 820, 40);
  EXPECT_TRUE(made.count("Camera")) << "made by the fire";
  ASSERT_TRUE(made.count("Dune"));
  EXPECT_EQ(made["Dune"]["frameIndex"], 2) << "the file's fields are set";
  std::filesystem::remove_all(dir);
}

TEST(Sim, ARoomFileItCannotUseIsAClearError) {
  const auto dir = tempDir("bad-room-file");
  // A null text means the file is never written, which is the missing file case. r_Desert.tmj
  // holds a usable room, but its name is that of a room the game already has, and the error points
  // to --room r_Desert instead.
  const struct {
    const char* file;
    const char* text;
    const char* said;
  } cases[] = {
      {"r_Broken.tmj", "{ not json", "r_Broken.tmj"},
      {"r_Strange.tmj",
       R"({"width": 2, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [ { "type": "objectgroup",
          "name": "o", "objects": [ { "id": 5, "type": "NoSuchThing", "x": 1, "y": 2 } ] } ]})",
       "NoSuchThing"},
      {"r_Desert.tmj", kFireRoom, "--room r_Desert"},
      {"r_Missing.tmj", nullptr, "cannot read"},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // runner opens it.
    if (c.text) std::ofstream(dir / c.file) << c.text;
    const testing_support::SimResult r = runSim("--room-file " + (dir / c.file).string());
    EXPECT_EQ(r.exitCode, 2) << c.file;
    EXPECT_NE(r.errors.find(c.said), std::string::npos) << c.file << ": " << r.errors;
    // The failure must come before any frame is printed.
    EXPECT_TRUE(r.lines.empty()) << c.file;
  }
  std::filesystem::remove_all(dir);
}

// An instance made just before its frame runs, before that frame's --set, as the game's own create makes it.
TEST(Sim, CreateMakesAnInstanceJustBeforeItsFrame) {
  // Only Dune is watched, so the length of instances counts the dunes: none in frames 1 and 2, one
  // from frame 3, two in frame 4.
  const testing_support::SimResult r = runSim(
      "--frames 4 --every 1 --watch Dune --create 3:Dune@120.5,-40 --set 3:Dune.frameIndex=1 "
      "--create 4:Dune@7,8");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.lines.size(), 4u);
  std::vector<size_t> dunes;
  for (const std::string& line : r.lines) dunes.push_back(nlohmann::json::parse(line)["instances"].size());
  EXPECT_EQ(dunes, (std::vector<size_t>{0, 0, 1, 2}));
  // Index 2 is the line of frame 3, the first with a dune in it.
  const auto first = nlohmann::json::parse(r.lines[2])["instances"][0];
  EXPECT_EQ(first["x"], 120.5);
  EXPECT_EQ(first["y"], -40);
  EXPECT_EQ(first["frameIndex"], 1) << "the frame's --set comes after";

  for (const char* bad : {"--create 1:NoSuchType@0,0", "--create 1:SliFamily@0,0"}) {
    const testing_support::SimResult e = runSim(bad);
    EXPECT_EQ(e.exitCode, 2) << bad;
    // Cuts the type name out of the argument: "--create 1:" is 11 characters long, and the name
    // runs from there to the at sign. For the first case that leaves NoSuchType, which the error
    // must mention.
    EXPECT_NE(e.errors.find(std::string(bad).substr(11, std::string(bad).find('@') - 11)), std::string::npos)
        << bad << ": " << e.errors;
  }
}

// An input script that ends the run: without --frames the run goes as far as the script, with --frames as far
// as the sooner of the two.
TEST(Sim, AnEndingScriptEndsTheRun) {
  const auto dir = tempDir("end");
  std::ofstream(dir / "in.txt") << "2 key down W\n5 end\n";
  // The leading space lets this be appended to other options.
  const std::string input = " --input " + (dir / "in.txt").string();
  EXPECT_EQ(runSim(input).lines.size(), 1u) << "only the last line without --every";
  EXPECT_EQ(nlohmann::json::parse(runSim(input).lines.at(0))["frame"], 5);
  EXPECT_EQ(runSim("--every 1" + input).lines.size(), 5u);
  // Here --frames 3 comes before the script's end at 5 and decides; with --frames 9 below, the
  // script does, giving 5 lines.
  EXPECT_EQ(runSim("--every 1 --frames 3" + input).lines.size(), 3u);
  EXPECT_EQ(runSim("--every 1 --frames 9" + input).lines.size(), 5u);
  std::filesystem::remove_all(dir);
}

}  // namespace

// The slot file store: reading forgiving files, writing values that read back exactly, writing only changed
// files, failing writes that keep the old file, files that cannot be read, links, two copies of the game on one
// folder, and names that must not leave the folder.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/os/TempFolder.h"
#include "runtime/store/IniFile.h"
#include "runtime/store/Store.h"
#include "tests/support/FileIdentity.h"
#include "tests/support/HeldFile.h"

namespace fs = std::filesystem;

namespace {

// No test stores this number, so a read that returns it shows that the default was taken and not a
// value from a file.
constexpr double kFallback = -123.5;
const std::string kSlot = "savegame1.ini";

// Gives each test a fresh root with the store's folder `slots` inside it, so that a test can also
// watch what happens beside that folder. The tests share one sequence: open chooses a file, reads
// and writes work on the store's memory, endFrame hands changed files over for writing, and
// waitForWrites must return before the disk is looked at.
class StoreTest : public ::testing::Test {
 protected:
  // Made in the constructor, so that fixtures built on this one may hand the folder to their members.
  StoreTest() : root_(makeRoot()), folder_(root_ / "slots") { fs::create_directories(folder_); }
  void TearDown() override {
    // The error code keeps a failed clean-up from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static fs::path makeRoot() {
    fs::path root = rt::makeTempFolder("zudoz-store-");
    // An empty path reports failure. Without the throw, folder_ would become the relative path
    // `slots` and the test would write into the current directory.
    if (root.empty()) throw std::runtime_error("cannot make a temporary folder");
    return root;
  }

  void putFile(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of the statement, so the text is in the file before a
    // store opens it. Binary mode keeps CR and LF as given on every platform.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // A file that cannot be opened gives an empty string, so a comparison with the expected text
  // fails instead of throwing.
  std::string fileText(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // An atomic rewrite always makes a new inode, so an unchanged inode proves that nothing was written.
  std::uint64_t inode(const std::string& name) const {
    const std::uint64_t id = testing_support::fileIdentity(folder_ / name);
    // A zero must fail here, because two zeros would compare equal later and pass for a file that
    // was not rewritten.
    EXPECT_NE(id, 0u) << name;
    return id;
  }
  // Sorted.
  std::vector<std::string> entries(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory iterator promises no order, and the callers compare the whole list at once.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  fs::path folder_;
};

// Equality of doubles takes 0.0 and -0.0 for the same number; equality of their bits does not.
std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "k" + std::to_string(i).
std::string numberedKey(std::size_t i) {
  std::string key = "k";
  key += std::to_string(i);
  return key;
}

// A name without a file still counts as open and answers each read with the caller's default.
// Reads alone leave nothing to write, so the end of the frame creates no file.
TEST_F(StoreTest, MissingFileReadsDefaultsAndIsNotCreated) {
  rt::Store store(folder_);
  store.open(kSlot);
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), kFallback);
  EXPECT_EQ(store.readText("STATS", "equipOne", "nothing"), "nothing");
  store.close();
  store.endFrame();
  store.waitForWrites();
  EXPECT_FALSE(fs::exists(folder_ / kSlot));
}

TEST_F(StoreTest, WrittenKeysReadBackInTheFrameAndAfterARestart) {
  {
    // The block ends this store before the next one is made, so the second store can know the
    // values only from the disk.
    rt::Store store(folder_);
    store.open(kSlot);
    store.writeReal("STATS", "curHearts", 5);
    store.writeText("STATS", "equipOne", "sword");
    EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 5);
    EXPECT_EQ(store.readText("STATS", "equipOne", ""), "sword");
    store.close();
    store.open(kSlot);
    store.writeReal("LOC", "myRoom", 7);
    store.close();
    // Closing a slot neither writes it nor forgets it: after two reopenings the values of both
    // sections are still served from memory, while the check below finds no file yet.
    store.open(kSlot);
    EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 5);
    EXPECT_EQ(store.readReal("LOC", "myRoom", kFallback), 7);
    store.close();
    EXPECT_FALSE(fs::exists(folder_ / kSlot)) << "written before the end of the frame";
    store.endFrame();
    store.waitForWrites();
  }
  // Sections and keys stand in the order in which they were first written.
  EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=5\nequipOne=sword\n[LOC]\nmyRoom=7\n");
  rt::Store restarted(folder_);
  restarted.open(kSlot);
  EXPECT_EQ(restarted.readReal("STATS", "curHearts", kFallback), 5);
  EXPECT_EQ(restarted.readText("STATS", "equipOne", ""), "sword");
  EXPECT_EQ(restarted.readReal("LOC", "myRoom", kFallback), 7);
}

TEST_F(StoreTest, CreatesAMissingFolderOnFirstWrite) {
  // Neither `a` nor `b` exists, so the store has to make the whole path and not just its last
  // folder.
  const fs::path deep = root_ / "a" / "b";
  rt::Store store(deep);
  store.open(kSlot);
  store.writeReal("STATS", "used", 1);
  store.endFrame();
  store.waitForWrites();
  EXPECT_TRUE(fs::is_regular_file(deep / kSlot));
}

// One file text and the number that a single read of it must give. `expected` is kFallback where
// the line must not count, and `name` becomes part of the test's name.
struct ReadCase {
  const char* name;
  const char* file;
  const char* section;
  const char* key;
  double expected;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class StoreReadFile : public StoreTest, public ::testing::WithParamInterface<ReadCase> {};

// Each file is read, then rewritten because another key changes, then read again: whatever the store keeps of
// a malformed line must not change what the other lines mean. A second rewrite changes only that key: what
// the first kept of the file, it keeps as it is.
TEST_P(StoreReadFile, ReadsTheSameBeforeAndAfterARewrite) {
  const ReadCase& c = GetParam();
  putFile(kSlot, c.file);
  rt::Store store(folder_);
  store.open(kSlot);
  EXPECT_EQ(store.readReal(c.section, c.key, kFallback), c.expected);
  // None of the case files has a BOSS section, so this write changes the content in every case and
  // forces the rewrite that the test is about.
  store.writeReal("BOSS", "Prince", 2);
  store.close();
  store.endFrame();
  store.waitForWrites();
  const std::string rewritten = fileText(kSlot);
  ASSERT_NE(rewritten, c.file) << "the file was not rewritten";

  rt::Store restarted(folder_);
  restarted.open(kSlot);
  EXPECT_EQ(restarted.readReal(c.section, c.key, kFallback), c.expected) << rewritten;
  EXPECT_EQ(restarted.readReal("BOSS", "Prince", kFallback), 2) << rewritten;
  restarted.writeReal("BOSS", "Prince", 3);
  restarted.endFrame();
  restarted.waitForWrites();
  std::string expected = rewritten;
  // Old and new text are both 8 characters long, so one digit is the whole difference allowed
  // between the two rewrites. If the line were not there, rfind would give npos and replace would
  // throw, which also fails the test.
  expected.replace(expected.rfind("Prince=2"), 8, "Prince=3");
  EXPECT_EQ(fileText(kSlot), expected);
}

// A line counts only with a key before its first `=` and under a well-formed header. A broken
// header ends the section before it and starts none: after `[STATS]`, `x=1`, `[LOC`, the line
// `curHearts=5` belongs to neither section. Of duplicates the first wins, even across repeated
// sections, so 5 followed by 9 reads as 5. `curHearts==5` splits at the first `=`, which leaves
// the text `=5`, no number, and so the default.
const ReadCase kReadCases[] = {
    {"Plain", "[STATS]\ncurHearts=5\n", "STATS", "curHearts", 5},
    {"NoFinalLineEnd", "[STATS]\ncurHearts=5", "STATS", "curHearts", 5},
    {"CrLf", "[STATS]\r\ncurHearts=5\r\n", "STATS", "curHearts", 5},
    {"Bom", "\xEF\xBB\xBF[STATS]\ncurHearts=5\n", "STATS", "curHearts", 5},
    {"TwoBoms", "\xEF\xBB\xBF\xEF\xBB\xBF[STATS]\ncurHearts=5\n", "STATS", "curHearts", 5},
    {"SeveralCarriageReturns", "; by hand\r\r\r\n[STATS]\r\r\ncurHearts=5\r\r\n", "STATS", "curHearts", 5},
    {"CarriageReturnsOnAJunkLine", "[STATS]\njunk\r\r\ncurHearts=5\n", "STATS", "curHearts", 5},
    {"Whitespace", "  [ STATS ]  \n \t curHearts \t=  5 \t\n", "STATS", "curHearts", 5},
    {"WrongSection", "[LOC]\ncurHearts=5\n", "STATS", "curHearts", kFallback},
    {"MissingKey", "[STATS]\nmyDeaths=5\n", "STATS", "curHearts", kFallback},
    {"NoEquals", "[STATS]\ncurHearts 5\n", "STATS", "curHearts", kFallback},
    {"NoEqualsBesideAGoodLine", "[STATS]\ncurHearts 4\ncurHearts=5\n", "STATS", "curHearts", 5},
    {"EmptyKey", "[STATS]\n=5\n", "STATS", "", kFallback},
    {"KeyBeforeAnySection", "curHearts=5\n[STATS]\n", "STATS", "curHearts", kFallback},
    {"JunkBeforeAnySection", "hello\n[STATS]\ncurHearts=5\n", "STATS", "curHearts", 5},
    {"UnterminatedSection", "[STATS\ncurHearts=5\n", "STATS", "curHearts", kFallback},
    {"KeysAfterABrokenHeaderBelongNowhere", "[STATS]\nx=1\n[LOC\ncurHearts=5\n", "STATS", "curHearts", kFallback},
    {"KeysAfterABrokenHeaderAreNotItsSection", "[STATS]\n[LOC\nmyRoom=5\n", "LOC", "myRoom", kFallback},
    {"GoodSectionAfterABrokenOne", "[LOC\nmyRoom=4\n[LOC]\nmyRoom=5\n", "LOC", "myRoom", 5},
    {"EmptySectionName", "[]\ncurHearts=5\n", "", "curHearts", kFallback},
    {"JunkAfterHeader", "[STATS] x\ncurHearts=5\n", "STATS", "curHearts", kFallback},
    {"DuplicateKeyFirstWins", "[STATS]\ncurHearts=5\ncurHearts=9\n", "STATS", "curHearts", 5},
    {"RepeatedSectionMerges", "[STATS]\na=1\n[LOC]\nb=2\n[STATS]\ncurHearts=5\n", "STATS", "curHearts", 5},
    {"RepeatedSectionFirstWins", "[STATS]\ncurHearts=5\n[STATS]\ncurHearts=9\n", "STATS", "curHearts", 5},
    {"ValueWithEquals", "[STATS]\ncurHearts==5\n", "STATS", "curHearts", kFallback},
    {"KeepsBlankAndCommentLines", "; made by hand\n\n[STATS]\n\n# note\ncurHearts=5\n", "STATS", "curHearts", 5},
};

// The generator names each test after its case instead of its index. GoogleTest accepts only
// unique names made of letters, digits and underscores, which binds the `name` of a new case.
INSTANTIATE_TEST_SUITE_P(Lines, StoreReadFile, ::testing::ValuesIn(kReadCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A value text that is no finite number as a whole, written into the file just as it stands here.
struct BadNumber {
  const char* name;
  const char* text;
  friend void PrintTo(const BadNumber& c, std::ostream* os) { *os << c.name; }
};

class StoreBadNumber : public StoreTest, public ::testing::WithParamInterface<BadNumber> {};

TEST_P(StoreBadNumber, ReadsAsDefaultButKeepsItsText) {
  putFile(kSlot, std::string("[STATS]\nvalue=") + GetParam().text + "\n");
  rt::Store store(folder_);
  store.open(kSlot);
  // A number is taken whole or not at all: `5abc` does not read as 5, `1,5` not as 1, and
  // `1e-400`, too small for a double, not as 0.
  EXPECT_EQ(store.readReal("STATS", "value", kFallback), kFallback);
  // The text stays available although it is no number. In the Empty case the result is an empty
  // string and not "fallback", because a key with an empty value is present, unlike a key that is
  // not in the file.
  EXPECT_EQ(store.readText("STATS", "value", "fallback"), GetParam().text);
}

const BadNumber kBadNumbers[] = {
    {"Nan", "nan"},           {"NegativeNan", "-nan"}, {"Inf", "inf"},          {"NegativeInf", "-inf"},
    {"Infinity", "infinity"}, {"Overflow", "1e400"},   {"Underflow", "1e-400"}, {"Word", "sword"},
    {"TrailingJunk", "5abc"}, {"Hex", "0x10"},         {"TwoNumbers", "1 2"},   {"Empty", ""},
    {"Comma", "1,5"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, StoreBadNumber, ::testing::ValuesIn(kBadNumbers),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreTest, NumbersAndTextsShareKeys) {
  rt::Store store(folder_);
  store.open(kSlot);
  store.writeReal("STATS", "mySoulx", 860);
  store.writeText("STATS", "equipOne", "zippo");
  store.writeText("STATS", "countAsText", "42");
  EXPECT_EQ(store.readText("STATS", "mySoulx", ""), "860");
  EXPECT_EQ(store.readReal("STATS", "equipOne", kFallback), kFallback);
  // What counts is the stored text and not the method that wrote it, so the text "42" also reads
  // as the number 42.
  EXPECT_EQ(store.readReal("STATS", "countAsText", kFallback), 42);
  store.writeText("STATS", "mySoulx", "nothing");
  // Writing a text over a number must replace the number too; if the old one were kept beside the
  // text, this read would still give 860.
  EXPECT_EQ(store.readReal("STATS", "mySoulx", kFallback), kFallback);
  store.writeReal("STATS", "equipOne", 3);
  EXPECT_EQ(store.readText("STATS", "equipOne", ""), "3");
}

TEST_F(StoreTest, NumbersAreWrittenInTheirShortestForm) {
  // Negative zero keeps its sign, and 1e21 is written with an exponent because that is shorter
  // than a one followed by 21 zeros.
  const std::pair<double, const char*> cases[] = {{3, "3"},     {860, "860"}, {-2, "-2"},     {0.1, "0.1"},
                                                  {0.5, "0.5"}, {-0.0, "-0"}, {1e21, "1e+21"}};
  rt::Store store(folder_);
  store.open(kSlot);
  std::string expected = "[STATS]\n";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = numberedKey(i);
    store.writeReal("STATS", key, cases[i].first);
    // New keys are appended in the order of the writes, so the expected text can be built in the
    // same loop.
    expected += key + "=" + cases[i].second + "\n";
  }
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(fileText(kSlot), expected);
}

TEST_F(StoreTest, AwkwardDoublesReadBackBitForBit) {
  // Values at which too few digits or a detour through another type would lose something. Near
  // 2^60 neighbouring doubles lie 2^(60-52) = 2^8 apart, so 2^60 + 2^8 is the very next double
  // after 2^60 and is lost if it is rounded a little. denorm_min must read back too: a tiny number
  // is refused only when no double can hold it, as with 1e-400.
  const double values[] = {0.1,
                           1e-300,
                           -0.0,
                           1.0 / 3,
                           -2.0 / 3,
                           9007199254740993.0,  // 2^53 + 1, which rounds to 2^53
                           9007199254740991.0,
                           std::ldexp(1.0, 60) + std::ldexp(1.0, 8),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           std::nextafter(1.0, 2.0),
                           123456.789e-17};
  {
    rt::Store store(folder_);
    store.open(kSlot);
    for (std::size_t i = 0; i < std::size(values); ++i) store.writeReal("STATS", numberedKey(i), values[i]);
    store.endFrame();
    store.waitForWrites();
  }
  rt::Store restarted(folder_);
  restarted.open(kSlot);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const double back = restarted.readReal("STATS", numberedKey(i), kFallback);
    EXPECT_EQ(bits(back), bits(values[i])) << "value " << values[i] << " read back as " << back;
  }
}

TEST_F(StoreTest, NonFiniteWritesAreIgnored) {
  rt::Store store(folder_);
  store.open(kSlot);
  store.writeReal("STATS", "curHearts", 5);
  store.endFrame();
  store.waitForWrites();
  const std::uint64_t before = inode(kSlot);
  // NaN and both infinities are dropped at the write itself. The existing key keeps its 5 and the
  // new key is not made, so the frame ends without a change and the file keeps its inode.
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    store.writeReal("STATS", "curHearts", bad);
    store.writeReal("STATS", "fresh", bad);
    EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 5);
    EXPECT_EQ(store.readText("STATS", "fresh", "none"), "none");
  }
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(inode(kSlot), before);
  EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=5\n");
}

class StoreTextValue : public StoreTest, public ::testing::WithParamInterface<std::string> {};

// The text sits between two keys; after a restart both neighbours, the sections and the line count are as
// written, and no text injected a section or key.
TEST_P(StoreTextValue, ReadsBackExactlyOnOneLine) {
  const std::string& text = GetParam();
  {
    rt::Store store(folder_);
    store.open(kSlot);
    store.writeReal("STATS", "before", 1);
    store.writeText("STATS", "equipOne", text);
    store.writeReal("STATS", "after", 2);
    // Prince comes last and is 0 on purpose. A text that injected its own `[BOSS]` and `Prince=9`
    // would stand earlier in the file, and since the first duplicate wins, the read below would
    // give 9.
    store.writeReal("BOSS", "Prince", 0);
    store.endFrame();
    store.waitForWrites();
  }
  const std::string file = fileText(kSlot);
  // Two headers and four keys make six lines. A line break that got into the file raw would make a
  // seventh.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 6) << file;
  rt::Store restarted(folder_);
  restarted.open(kSlot);
  EXPECT_EQ(restarted.readText("STATS", "equipOne", "missing"), text) << file;
  EXPECT_EQ(restarted.readReal("STATS", "before", kFallback), 1) << file;
  EXPECT_EQ(restarted.readReal("STATS", "after", kFallback), 2) << file;
  EXPECT_EQ(restarted.readReal("BOSS", "Prince", kFallback), 0) << file;
  // Prince belongs to BOSS alone; it could be found under STATS only if the text had spilled onto
  // a line of its own there.
  EXPECT_EQ(restarted.readReal("STATS", "Prince", kFallback), kFallback) << file;
}

// Some texts hold a real line break and others a backslash followed by a letter, and both kinds
// must come back as they were, so an encoded break must differ from a typed backslash. Blanks at
// either end need protection as well, since reading trims the blanks around a value.
INSTANTIATE_TEST_SUITE_P(Injections, StoreTextValue,
                         ::testing::Values("line\nbreak", "cr\rhere", "crlf\r\n", "\n", "x\n[BOSS]\nPrince=9", "[BOSS]",
                                           "]", "Prince=9", "=", "back\\slash", "\\", "\\n", "\\x41", "end\\", " lead",
                                           "trail ", " ", "\t", " both\t", "", "mid dle", "x\r\n[STATS]\r\nafter=7"));

TEST_F(StoreTest, OrdinaryTextsAreStoredVerbatim) {
  // Characters that do no harm inside a value stay as they are, which keeps the file easy to edit
  // by hand. `k5=a=b`, for example, still reads back as `a=b`, because the line splits at its
  // first `=`.
  const char* texts[] = {"sword", "nothing", "zippo", "860", "two words", "a=b", "[x]", "tab\tin"};
  rt::Store store(folder_);
  store.open(kSlot);
  std::string expected = "[STATS]\n";
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    const std::string key = numberedKey(i);
    store.writeText("STATS", key, texts[i]);
    expected += key + "=" + texts[i] + "\n";
  }
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(fileText(kSlot), expected);
}

TEST_F(StoreTest, NamesThatCouldBreakTheFileAreRefused) {
  rt::Store store(folder_);
  store.open(kSlot);
  // Unlike values, names are not encoded but refused, both as a section and as a key. The last one
  // is given its length of 3, because a view made from the literal alone would end at the null
  // character and be the harmless name `a`.
  for (std::string_view bad : {std::string_view(""), std::string_view("a=b"), std::string_view("[x"),
                               std::string_view("x]"), std::string_view("a\nb"), std::string_view("a\rb"),
                               std::string_view(" lead"), std::string_view("trail "), std::string_view("a\0b", 3)}) {
    store.writeReal(bad, "key", 1);
    store.writeText("STATS", bad, "value");
    EXPECT_EQ(store.readReal(bad, "key", kFallback), kFallback);
    EXPECT_EQ(store.readText("STATS", bad, "fallback"), "fallback");
  }
  store.endFrame();
  store.waitForWrites();
  // Each write was refused, so the store has no change to write and makes no file.
  EXPECT_FALSE(fs::exists(folder_ / kSlot));
}

TEST_F(StoreTest, KeepsTheFileOrderAndAppendsNewKeysToTheirSection) {
  putFile(kSlot, "; by hand\r\n[STATS]\r\nb=1\r\na=2\r\n[LOC]\r\nx=1\r\n");
  rt::Store store(folder_);
  store.open(kSlot);
  store.writeReal("BOSS", "z", 6);
  store.writeReal("STATS", "c", 3);
  store.writeReal("LOC", "y", 4);
  store.writeReal("STATS", "a", 5);
  store.endFrame();
  store.waitForWrites();
  // BOSS was written first yet comes last, because a new section goes after those the file already
  // has. `c` goes to the end of STATS and not of the file, `a` changes where it stands, and the
  // CRLF line ends become LF.
  EXPECT_EQ(fileText(kSlot), "; by hand\n[STATS]\nb=1\na=5\nc=3\n[LOC]\nx=1\ny=4\n[BOSS]\nz=6\n");
}

TEST_F(StoreTest, WritingADuplicateKeyReplacesTheFirst) {
  putFile(kSlot, "[STATS]\nk=1\nk=2\n[LOC]\n[STATS]\nk=3\n");
  rt::Store store(folder_);
  store.open(kSlot);
  // Reads take the first `k`, so the write must replace that one. Changing a later duplicate
  // instead would make the old 1 come back after a restart. The other duplicates stay in the file
  // untouched.
  store.writeReal("STATS", "k", 5);
  store.writeReal("STATS", "n", 6);  // a repeated section gets new keys in its last block
  EXPECT_EQ(store.readReal("STATS", "k", kFallback), 5);
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(fileText(kSlot), "[STATS]\nk=5\nk=2\n[LOC]\n[STATS]\nk=3\nn=6\n");
}

// Starts each test with a slot that is already on the disk, and remembers its inode so that
// rewritten() can tell whether the store has written the file since.
class StoreWriteCount : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store_.open(kSlot);
    store_.writeReal("STATS", "curHearts", 5);
    store_.writeText("STATS", "equipOne", "sword");
    store_.close();
    store_.endFrame();
    // endFrame may return before the file is there, so the inode is taken only after this wait.
    store_.waitForWrites();
    written_ = inode(kSlot);
  }
  bool rewritten() const { return inode(kSlot) != written_; }

  // Members are built after the base class, whose constructor has already made folder_ by then.
  rt::Store store_{folder_};
  std::uint64_t written_ = 0;
};

TEST_F(StoreWriteCount, IdleFrameWritesNothing) {
  store_.open(kSlot);
  EXPECT_EQ(store_.readReal("STATS", "curHearts", kFallback), 5);
  store_.close();
  store_.endFrame();
  store_.waitForWrites();
  store_.endFrame();
  store_.waitForWrites();
  EXPECT_FALSE(rewritten());
}

TEST_F(StoreWriteCount, SameValuesWriteNothing) {
  store_.open(kSlot);
  store_.writeReal("STATS", "curHearts", 5);
  store_.writeText("STATS", "equipOne", "sword");
  // The key holds the number 5, whose stored text is also "5", so writing that text is no change.
  store_.writeText("STATS", "curHearts", "5");
  store_.close();
  store_.endFrame();
  store_.waitForWrites();
  EXPECT_FALSE(rewritten());
  EXPECT_EQ(entries(folder_), std::vector<std::string>{kSlot});
}

TEST_F(StoreWriteCount, ChangedAndRestoredWithinAFrameWritesNothing) {
  store_.open(kSlot);
  store_.writeReal("STATS", "curHearts", 6);
  // Going from 5 to 6 and back to 5 leaves the content as it is on the disk. The decision to write
  // rests on the content at the end of the frame and not on whether a write was called.
  store_.writeReal("STATS", "curHearts", 5);
  store_.close();
  store_.endFrame();
  store_.waitForWrites();
  EXPECT_FALSE(rewritten());
}

TEST_F(StoreWriteCount, AChangeWritesTheFileOnce) {
  store_.open(kSlot);
  store_.writeReal("STATS", "curHearts", 6);
  store_.close();
  EXPECT_FALSE(rewritten()) << "written before the end of the frame";
  store_.endFrame();
  store_.waitForWrites();
  EXPECT_TRUE(rewritten());
  EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=6\nequipOne=sword\n");
  const std::uint64_t once = inode(kSlot);
  // A finished write also clears the need to write, so a second frame end without a change leaves
  // the new inode in place.
  store_.endFrame();
  store_.waitForWrites();
  EXPECT_EQ(inode(kSlot), once);
  EXPECT_EQ(entries(folder_), std::vector<std::string>{kSlot});
}

TEST_F(StoreWriteCount, CacheOutlivesHandEditsUntilDropped) {
  // The disk changes behind the store's back. The store goes on answering 5 from memory until
  // dropCache makes it forget the file; dropCache closes the slot too, so it has to be opened
  // again before the 9 can be read.
  putFile(kSlot, "[STATS]\ncurHearts=9\n");
  store_.open(kSlot);
  EXPECT_EQ(store_.readReal("STATS", "curHearts", kFallback), 5);
  store_.dropCache();
  EXPECT_FALSE(store_.isOpen());
  store_.open(kSlot);
  EXPECT_EQ(store_.readReal("STATS", "curHearts", kFallback), 9);
  // The edited file has no equipOne, so the old "sword" must be gone: the file is read anew as a
  // whole and not merged into what was in memory.
  EXPECT_EQ(store_.readText("STATS", "equipOne", "nothing"), "nothing");
}

TEST_F(StoreTest, OneFileIsOpenAtATime) {
  rt::Store store(folder_);
  store.open("savegame1.ini");
  store.writeReal("STATS", "sound", 1);
  // Opening a second file switches to it without an explicit close, and the unwritten change to
  // the first stays in memory.
  store.open("savegame2.ini");
  EXPECT_EQ(store.readReal("STATS", "sound", kFallback), kFallback);
  store.writeReal("STATS", "sound", 0);
  store.close();
  EXPECT_FALSE(store.isOpen());
  EXPECT_EQ(store.readReal("STATS", "sound", kFallback), kFallback);
  // With no file open a write has nowhere to go and is dropped. The read of `closed` after the
  // next open shows that it was not saved up for that file.
  store.writeReal("STATS", "closed", 1);
  store.open("savegame1.ini");
  EXPECT_EQ(store.readReal("STATS", "sound", kFallback), 1);
  EXPECT_EQ(store.readReal("STATS", "closed", kFallback), kFallback);
  // One frame end writes every changed file, not just the one that is open.
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(fileText("savegame1.ini"), "[STATS]\nsound=1\n");
  EXPECT_EQ(fileText("savegame2.ini"), "[STATS]\nsound=0\n");
}

class StoreBadFileName : public StoreTest, public ::testing::WithParamInterface<std::string> {};

// "{root}" stands for the test's own folder, so that an absolute name aims at a file the test watches.
TEST_P(StoreBadFileName, OpensNothingAndWritesNothing) {
  std::string name = GetParam();
  // The placeholder is 6 characters long, and what follows it stays: `{root}/escape.ini` becomes
  // an absolute path to the file made below.
  if (name.starts_with("{root}")) name.replace(0, 6, root_.string());
  // These files stand where the bad names could lead and hold known text, so that a read or write
  // that got through would show. `sub` is left empty for the same purpose.
  putFile(kSlot, "[STATS]\ncurHearts=5\n");
  putFile("escape.ini", "[STATS]\ncurHearts=5\n");
  std::ofstream(root_ / "escape.ini") << "[STATS]\ncurHearts=5\n";
  fs::create_directories(folder_ / "sub");
  rt::Store store(folder_);
  // A good slot is opened first on purpose. Refusing the bad name must close it as well, otherwise
  // the writes below would land in that slot.
  store.open(kSlot);
  store.open(name);
  EXPECT_FALSE(store.isOpen());
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), kFallback);
  store.writeReal("STATS", "curHearts", 7);
  store.writeText("STATS", "equipOne", "sword");
  store.close();
  store.endFrame();
  store.waitForWrites();
  for (const fs::path& p : {folder_ / kSlot, folder_ / "escape.ini", root_ / "escape.ini"}) {
    std::ifstream in(p);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "[STATS]\ncurHearts=5\n")
        << p;
  }
  // The listings catch a file made under some other name, which comparing the three known files
  // could not show.
  EXPECT_TRUE(fs::is_empty(folder_ / "sub"));
  EXPECT_EQ(entries(folder_), (std::vector<std::string>{"escape.ini", kSlot, "sub"}));
  EXPECT_EQ(entries(root_), (std::vector<std::string>{"escape.ini", "slots"}));
}

// Names with a backslash or a drive letter are paths only on Windows but are refused everywhere.
// The last name has 12 characters: `escape.ini`, a null and an `x`. A system call that stops at
// the null would open escape.ini, so the name must be judged at its full length.
INSTANTIATE_TEST_SUITE_P(Names, StoreBadFileName,
                         ::testing::Values("", ".", "..", "../escape.ini", "sub/escape.ini", "sub\\escape.ini",
                                           "{root}/escape.ini", "{root}/slots/escape.ini", "./escape.ini",
                                           "C:escape.ini", std::string("escape.ini\0x", 12)));

constexpr std::size_t kSmallDisk = 4096;  // room for the captured error line, not for `kLongText`
// 8192 characters, twice the limit, so that a write of this text is sure to hit it.
const std::string kLongText(2 * kSmallDisk, 'x');

#ifdef _WIN32
// Why a test of something only POSIX has skips on Windows.
constexpr const char* kNoFileSizeLimit = "a full disk is made with a file size limit, which Windows lacks";
constexpr const char* kNoLinks = "the C++ library of the Windows build (MinGW's) makes and follows no symbolic links";
#else
// Writes that would make a file larger than this fail as on a full disk.
void limitFileSize(rlim_t bytes) {
  // Growing a file past the limit raises SIGXFSZ, which by default ends the process. With the
  // signal ignored, the write itself returns an error, as it does on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes. A lowered hard limit could not be raised again by an ordinary
  // user, and the limit has to be lifted after the test.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}
#endif

// Ways a write fails even for root.
struct Failure {
  const char* name;
  bool oldFileStays;  // the target is still a file that holds its old text
  // Sets the failure up beside `folder`, which holds the old file; returns the folder the store is given.
  // None where the platform cannot make the failure.
  std::function<fs::path(const fs::path& root, const fs::path& folder)> prepare;
  // Null together with `prepare`, so the teardown has to test it before the call.
  std::function<void()> undo;
  friend void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }
};

const Failure kFailures[] = {
    {"FolderUnderARegularFile", false,
     [](const fs::path& root, const fs::path&) {
       // A regular file stands where the path needs a folder, so not even root can create `slots`
       // below it.
       std::ofstream(root / "blocker") << "file";
       return root / "blocker" / "slots";
     },
     [] {}},
#ifdef _WIN32
    {"DiskFull", true, nullptr, nullptr},
#else
    {"DiskFull", true,
     [](const fs::path&, const fs::path& folder) {
       limitFileSize(kSmallDisk);
       return folder;
     },
     [] { limitFileSize(RLIM_INFINITY); }},
#endif
};

class StoreFailedWrite : public StoreTest, public ::testing::WithParamInterface<Failure> {
 protected:
  void TearDown() override {
    // The limit holds for the whole process. It is lifted here even when an assertion has ended
    // the test early; otherwise later tests could not write larger files.
    if (GetParam().undo) GetParam().undo();
    StoreTest::TearDown();
  }
};

TEST_P(StoreFailedWrite, KeepsTheOldFileAndTheMemoryAndSaysSoOnce) {
  const Failure& failure = GetParam();
#ifdef _WIN32
  if (!failure.prepare) GTEST_SKIP() << kNoFileSizeLimit;
#endif
  const std::string old = "[STATS]\ncurHearts=5\n";
  putFile(kSlot, old);
  // The old file is written before the failure is set up, and the store gets the returned folder,
  // which in the blocked case is not folder_.
  const fs::path folder = failure.prepare(root_, folder_);

  rt::Store store(folder);
  store.open(kSlot);
  store.writeText("STATS", "equipOne", kLongText);
  // The capture lasts until the writes are done, because the message may come only after endFrame
  // has returned.
  testing::internal::CaptureStderr();
  store.endFrame();
  store.waitForWrites();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(said.ends_with("\n")) << said;
  // The message must name the full path of the file, so that a player can tell which one was not
  // saved.
  EXPECT_NE(said.find((folder / kSlot).string()), std::string::npos) << said;
  EXPECT_EQ(store.readText("STATS", "equipOne", ""), kLongText);
  EXPECT_TRUE(store.isUnwritable());

  // A second change causes a second failing write, and this one must stay silent. The memory still
  // takes the new value beside the long text, so the game can go on with both.
  store.writeReal("STATS", "curHearts", 6);
  testing::internal::CaptureStderr();
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 6);
  EXPECT_EQ(store.readText("STATS", "equipOne", ""), kLongText);

  if (failure.oldFileStays) {
    EXPECT_EQ(fileText(kSlot), old);
  }
  // In the blocked case the folder does not exist and there is nothing to list.
  if (fs::is_directory(folder)) {
    EXPECT_EQ(entries(folder), std::vector<std::string>{kSlot}) << "a temporary file stayed";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, StoreFailedWrite, ::testing::ValuesIn(kFailures),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreTest, AfterAFailedWriteTheNextChangeWritesEverything) {
#ifdef _WIN32
  GTEST_SKIP() << kNoFileSizeLimit;
#else
  putFile(kSlot, "[STATS]\ncurHearts=5\n");
  rt::Store store(folder_);
  store.open(kSlot);
  store.writeText("STATS", "equipOne", kLongText);
  limitFileSize(kSmallDisk);
  testing::internal::CaptureStderr();
  store.endFrame();
  store.waitForWrites();
  // Lifted only after waitForWrites, since the write may still be running when endFrame returns.
  limitFileSize(RLIM_INFINITY);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=5\n");
  EXPECT_TRUE(store.isUnwritable());

  // A frame without a change does not try the failed write again, although the disk would now
  // accept it.
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=5\n") << "retried without a change";
  store.writeReal("STATS", "curHearts", 6);
  store.endFrame();
  store.waitForWrites();
  // The long text from the failed write goes out together with the new number, although only the
  // number changed since. What failed to be written must therefore still count as unwritten.
  EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=6\nequipOne=" + kLongText + "\n");
  EXPECT_FALSE(store.isUnwritable()) << "written again";
#endif
}

// Ends the test process when a step blocks, instead of waiting for the runner's time-out. On Windows no case
// that could block runs (FIFOs and devices behind links are POSIX's), and the runner's time-out stands.
class Deadline {
 public:
#ifdef _WIN32
  explicit Deadline(unsigned) {}
#else
  // SIGALRM ends the process by default, which also gets out of a blocking system call. The
  // destructor cancels the alarm once the guarded steps are through.
  explicit Deadline(unsigned seconds) { alarm(seconds); }
  ~Deadline() { alarm(0); }
#endif
  // A process has just one alarm, so the destructor of a copy would cancel it while the first
  // object still relies on it.
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

// What stands under a name: its kind, where a link leads, a regular file's text.
std::string snapshot(const fs::path& p) {
  // Looks at the name itself and not at what a link leads to, so a link that points to itself can
  // be described too.
  const fs::file_status st = fs::symlink_status(p);
  std::string s = std::to_string(static_cast<int>(st.type()));
  if (st.type() == fs::file_type::symlink) s += " -> " + fs::read_symlink(p).string();
  // Only a regular file is opened: reading a FIFO could block, and an endless device would never
  // come to an end.
  if (st.type() == fs::file_type::regular) {
    std::ifstream in(p, std::ios::binary);
    s += ": " + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return s;
}

// A slot file of `bytes` bytes that holds curHearts=5.
std::string slotFileOfSize(std::size_t bytes) {
  // The filler goes into a comment line, so the size changes without changing the values. The
  // start is 8 + 12 + 1 = 21 bytes; for 100 bytes it is stretched to 99, and the line end makes
  // 100. Below 22 bytes the resize would cut into the start itself.
  std::string text = "[STATS]\ncurHearts=5\n;";
  text.resize(bytes - 1, 'x');
  return text + "\n";
}

// Things in a slot file's place that the store must not read, each made by `make` at the slot's path (none
// where the platform cannot make it, and `skipped` says why).
struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path& slot)> make;
  const char* skipped = nullptr;
  friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

// Opening a FIFO that has no writer can block, /dev/zero never ends, and a link to itself cannot
// be resolved, so the store has to notice each of them without simply reading on. The large file
// has 2 << 20 = 2097152 bytes.
const UnreadableCase kUnreadables[] = {
    {"Folder", [](const fs::path& slot) { fs::create_directories(slot / "inside"); }},
#ifdef _WIN32
    {"Fifo", nullptr, "Windows has no FIFOs"},
    {"LinkToAnEndlessDevice", nullptr, kNoLinks},
    {"LinkToItself", nullptr, kNoLinks},
#else
    {"Fifo", [](const fs::path& slot) { ASSERT_EQ(mkfifo(slot.c_str(), 0644), 0); }},
    {"LinkToAnEndlessDevice", [](const fs::path& slot) { fs::create_symlink("/dev/zero", slot); }},
    {"LinkToItself", [](const fs::path& slot) { fs::create_symlink(slot.filename(), slot); }},
#endif
    {"LargerThanAnySlotFile",
     [](const fs::path& slot) { std::ofstream(slot, std::ios::binary) << slotFileOfSize(2 << 20); }},
    {"OneByteTooLarge",
     [](const fs::path& slot) {
       // The smallest file that must be refused. A separate test shows that a file one byte
       // smaller is still read.
       std::ofstream(slot, std::ios::binary) << slotFileOfSize(rt::Store::kMaxFileBytes + 1);
     }},
};

class StoreUnreadableFile : public StoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(StoreUnreadableFile, IsRefusedAtOnceSaidOnceAndNeverWrittenOver) {
#ifdef _WIN32
  if (!GetParam().make) GTEST_SKIP() << GetParam().skipped;
#endif
  const fs::path slot = folder_ / kSlot;
  GetParam().make(slot);
  // Taken before the store sees the file, so that it can be compared with what stands there at the
  // end.
  const std::string before = snapshot(slot);
  const Deadline deadline(20);

  rt::Store store(folder_);
  testing::internal::CaptureStderr();
  store.open(kSlot);
  const std::string said = testing::internal::GetCapturedStderr();
  // An unreadable slot counts as open, unlike a refused name; isUnreadable tells it apart from a
  // slot that has no file yet.
  ASSERT_TRUE(store.isOpen());
  EXPECT_TRUE(store.isUnreadable());
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(slot.string()), std::string::npos) << said;
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), kFallback);
  // Both writes must be dropped and not kept in memory, because a kept change would make endFrame
  // replace what stands in the slot's place.
  store.writeReal("STATS", "curHearts", 7);
  store.writeText("STATS", "used", "1");
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), kFallback) << "a write was taken";

  testing::internal::CaptureStderr();
  store.endFrame();
  store.waitForWrites();
  // Forgetting the cache makes the next open look at the file again. It is still refused, but
  // silently: what has been said already must outlive the cache.
  store.dropCache();
  store.open(kSlot);
  EXPECT_TRUE(store.isUnreadable());
  store.writeReal("STATS", "curHearts", 8);
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said more than once";
  EXPECT_EQ(snapshot(slot), before);
  EXPECT_EQ(entries(folder_), std::vector<std::string>{kSlot});

  // Another file of the same folder is not affected.
  store.open("savegame2.ini");
  EXPECT_FALSE(store.isUnreadable());
  store.writeReal("STATS", "curHearts", 9);
  store.endFrame();
  store.waitForWrites();
  EXPECT_EQ(fileText("savegame2.ini"), "[STATS]\ncurHearts=9\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreUnreadableFile, ::testing::ValuesIn(kUnreadables),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreTest, AFileOfTheLargestSizeIsReadAndNoLargerOneIsWritten) {
  // Exactly the limit is still accepted, so the check must refuse only what is larger.
  putFile(kSlot, slotFileOfSize(rt::Store::kMaxFileBytes));
  rt::Store store(folder_);
  store.open(kSlot);
  EXPECT_FALSE(store.isUnreadable());
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 5);

  // One byte more would not be read back: the write fails as on a full disk, and the old file stays.
  store.writeReal("STATS", "curHearts", 16);
  testing::internal::CaptureStderr();
  store.endFrame();
  store.waitForWrites();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find((folder_ / kSlot).string()), std::string::npos) << said;
  EXPECT_EQ(fileText(kSlot), slotFileOfSize(rt::Store::kMaxFileBytes));
  // As after other failed writes, the memory keeps the new value while the disk keeps the old one.
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 16);
  EXPECT_TRUE(store.isUnwritable());
  // The mark belongs to the file and not to the store, so another slot starts without it.
  store.open("savegame2.ini");
  EXPECT_FALSE(store.isUnwritable()) << "another file of the folder";
}

// Root reads every file, so the user who may not read the slot file is played by a child process as nobody,
// in a folder nobody owns: a write there could replace the file.
TEST_F(StoreTest, AFileTheUserMayNotReadIsLeftAlone) {
#ifdef _WIN32
  GTEST_SKIP() << "the user is played by a child process forked as nobody, and Windows has neither";
#else
  const std::string old = "[STATS]\ncurHearts=5\n";
  putFile(kSlot, old);
  fs::permissions(folder_ / kSlot, fs::perms::none);
  const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
  if (geteuid() == 0) {
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    // The temporary root lets only its owner in, and that is root here. Execute permission for
    // others lets the child pass through to folder_ without being able to list the root.
    fs::permissions(root_, fs::perms::others_exec, fs::perm_options::add);
  }
  // Empties the output buffers, so that the child does not inherit a copy of waiting text that it
  // could print a second time.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group has to change first: once the user is no longer root, the process may not change
    // its group any more.
    if (nobody && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) _exit(3);
    rt::Store store(folder_);
    store.open(kSlot);
    const bool unreadable = store.isUnreadable();
    store.writeReal("STATS", "used", 1);
    store.endFrame();
    store.waitForWrites();
    // _exit skips the destructors and the rest of the test program. The child therefore does not
    // remove the folder that the parent still checks, and it has to wait for its writes itself.
    _exit(unreadable ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: taken for a missing file; 3: could not become nobody";
  EXPECT_EQ(fileText(kSlot), old);
  EXPECT_EQ(entries(folder_), std::vector<std::string>{kSlot});
#endif
}

// Links to the slot file, each made by `make`, which returns the file the link leads to.
struct LinkCase {
  const char* name;
  bool targetExists;
  std::function<fs::path(const fs::path& root, const fs::path& slot)> make;
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

const LinkCase kLinks[] = {
    {"Absolute", true,
     [](const fs::path& root, const fs::path& slot) {
       fs::create_symlink(root / "elsewhere" / "real.ini", slot);
       return root / "elsewhere" / "real.ini";
     }},
    {"Relative", true,
     [](const fs::path& root, const fs::path& slot) {
       // A relative link counts from the folder it stands in. From `slots`, the `..` leads to the
       // root, whatever the current directory of the process is.
       fs::create_symlink(fs::path("..") / "elsewhere" / "real.ini", slot);
       return root / "elsewhere" / "real.ini";
     }},
    {"Chain", true,
     [](const fs::path& root, const fs::path& slot) {
       // The slot leads to middle.ini beside it, and that leads on to the real file. Following
       // just one step would put a file in place of the second link and leave the real file at 5.
       fs::create_symlink("middle.ini", slot);
       fs::create_symlink(root / "elsewhere" / "real.ini", slot.parent_path() / "middle.ini");
       return root / "elsewhere" / "real.ini";
     }},
    {"ToAFileNotYetWritten", false,
     [](const fs::path& root, const fs::path& slot) {
       fs::create_symlink(root / "elsewhere" / "new.ini", slot);
       return root / "elsewhere" / "new.ini";
     }},
};

class StoreLinkedFile : public StoreTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(StoreLinkedFile, IsWrittenThroughAndStaysALink) {
#ifdef _WIN32
  GTEST_SKIP() << kNoLinks;
#endif
  const LinkCase& c = GetParam();
  fs::create_directories(root_ / "elsewhere");
  const fs::path slot = folder_ / kSlot;
  // The link is made before its target, so in the last case it leads to a file that appears only
  // with the store's own write.
  const fs::path target = c.make(root_, slot);
  if (c.targetExists) std::ofstream(target) << "[STATS]\ncurHearts=5\n";
  const std::string link = fs::read_symlink(slot).string();

  rt::Store store(folder_);
  store.open(kSlot);
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), c.targetExists ? 5 : kFallback);
  store.writeReal("STATS", "curHearts", 6);
  store.endFrame();
  store.waitForWrites();

  // A new file renamed over the slot's own name would put a plain file in the link's place. The
  // write has to go to the target, and the link must keep its exact text, relative or absolute.
  ASSERT_TRUE(fs::is_symlink(slot));
  EXPECT_EQ(fs::read_symlink(slot).string(), link);
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "[STATS]\ncurHearts=6\n");
  // Only the target may be left in its folder, so no temporary file stayed beside it.
  EXPECT_EQ(entries(root_ / "elsewhere"), std::vector<std::string>{target.filename().string()});
  rt::Store restarted(folder_);
  restarted.open(kSlot);
  EXPECT_EQ(restarted.readReal("STATS", "curHearts", kFallback), 6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreLinkedFile, ::testing::ValuesIn(kLinks),
                         [](const auto& p) { return std::string(p.param.name); });

// A copy of the game killed during a write leaves its temporary file; the next copy that opens the slot
// removes it, but not one that a running copy is writing, nor any name that is not one of its writes' own.
TEST_F(StoreTest, LeftoversOfKilledWritesGoAndRunningWritesStay) {
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto leave = [&](const std::string& name, bool old) {
    putFile(name, "[STATS]\ncurHearts=1\n");
    // The time is set after the text is written, since writing would make the file new again.
    if (old) fs::last_write_time(folder_ / name, anHourAgo);
  };
  putFile(kSlot, "[STATS]\ncurHearts=5\n");
  leave(kSlot + ".write-4242-7.tmp", true);       // killed during a write
  leave(kSlot + ".write-4243-1.tmp", false);      // just made by a running write, not yet locked
  leave(kSlot + ".write-4244-1.tmp", true);       // a slow write that holds its lock
  leave("savegame2.ini.write-4242-8.tmp", true);  // another slot's
  // Names the game never gives, whatever they look like.
  const std::vector<std::string> others = {kSlot + ".bak",          kSlot + ".mine.tmp",     kSlot + ".tmp",
                                           kSlot + ".4242-7.tmp",   kSlot + ".2024.tmp",     kSlot + ".2024-01-04.tmp",
                                           kSlot + ".write-.tmp",   kSlot + ".write-12.tmp", kSlot + ".write-1-2-3.tmp",
                                           kSlot + ".write-1-x.tmp"};
  // All of them are made old, so that it is their name that keeps them and not their age.
  for (const std::string& name : others) leave(name, true);
  // This file is old and has the name of a leftover, so only the lock held here can keep it from
  // being removed.
  const testing_support::HeldFile held(folder_ / (kSlot + ".write-4244-1.tmp"));
  ASSERT_TRUE(held.held());

  rt::Store store(folder_);
  store.open(kSlot);
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 5);
  std::vector<std::string> stay = others;
  for (const std::string& name :
       {kSlot, kSlot + ".write-4243-1.tmp", kSlot + ".write-4244-1.tmp", std::string("savegame2.ini.write-4242-8.tmp")})
    stay.push_back(name);
  std::sort(stay.begin(), stay.end());
  EXPECT_EQ(entries(folder_), stay);
  // Opening a slot sweeps that slot's leftovers alone, so this file goes only now.
  store.open("savegame2.ini");
  EXPECT_FALSE(fs::exists(folder_ / "savegame2.ini.write-4242-8.tmp"));
}

// A slot that is a link into another folder: that folder is the user's, and nothing in it is swept.
TEST_F(StoreTest, TheSweepStaysInTheSaveFolderOfALinkedSlot) {
#ifdef _WIN32
  GTEST_SKIP() << kNoLinks;
#else
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "real.ini") << "[STATS]\ncurHearts=5\n";
  fs::create_symlink(elsewhere / "real.ini", folder_ / kSlot);
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // The last name has the very form of a leftover and is an hour old like the others, so only the
  // folder it lies in can protect it.
  const std::vector<std::string> theirs = {"real.ini", "real.ini.tmp", "real.ini.4242-7.tmp", "real.ini.2024-01-04.tmp",
                                           "real.ini.write-4242-7.tmp"};
  for (const std::string& name : theirs) {
    if (name == "real.ini") continue;
    std::ofstream(elsewhere / name) << "theirs";
    fs::last_write_time(elsewhere / name, anHourAgo);
  }

  rt::Store store(folder_);
  store.open(kSlot);
  EXPECT_EQ(store.readReal("STATS", "curHearts", kFallback), 5);
  std::vector<std::string> stay = theirs;
  std::sort(stay.begin(), stay.end());
  EXPECT_EQ(entries(elsewhere), stay);
#endif
}

// Two copies of the game write one slot in a loop while a third process reads it: every snapshot it reads is
// a whole file, as one of the writers wrote it.
TEST_F(StoreTest, TwoCopiesWritingOneSlotNeverPublishABrokenFile) {
#ifdef _WIN32
  GTEST_SKIP() << "the two copies are forked processes, and Windows has no fork";
#else
  constexpr int kWrites = 1000;
  const std::string padding(16 << 10, 'p');  // long enough that a write takes more than one step
  std::fflush(nullptr);
  std::vector<pid_t> writers;
  for (const char* who : {"A", "B"}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Each child makes its own store after the fork, so the two share nothing but the folder, as
      // two running games would.
      rt::Store store(folder_);
      for (int i = 1; i <= kWrites; ++i) {
        store.open(kSlot);
        store.writeText("STATS", "writer", who);
        store.writeReal("STATS", "round", i);
        // The writer's name ends the padding as well, so a file that mixes A's first lines with
        // B's padding is noticed.
        store.writeText("STATS", "padding", padding + who);
        store.writeReal("LOC", "round", i);  // the last line: a cut file lacks it
        store.endFrame();
      }
      store.waitForWrites();  // _exit runs no destructor
      _exit(0);
    }
    writers.push_back(child);
  }

  int snapshots = 0, broken = 0, running = 2;
  std::string example;
  while (running > 0) {
    for (pid_t& w : writers) {
      int status = 0;
      // WNOHANG returns at once, so the loop goes on reading while the writers work. A finished
      // writer is set to 0 and skipped from then on, because waitpid takes 0 to mean any child of
      // the process group.
      if (w > 0 && waitpid(w, &status, WNOHANG) == w) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        w = 0;
        --running;
      }
    }
    std::ifstream in(folder_ / kSlot, std::ios::binary);
    // Until the first write is published there is no file, which is not a broken snapshot.
    if (!in) continue;
    // The open stream stays with the file it opened even if another is renamed over the name
    // meanwhile, so the text comes from one file.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const rt::IniFile ini = rt::IniFile::parse(text);
    const rt::IniFile::Value* writer = ini.find("STATS", "writer");
    const rt::IniFile::Value* pad = ini.find("STATS", "padding");
    const rt::IniFile::Value* round = ini.find("STATS", "round");
    const rt::IniFile::Value* last = ini.find("LOC", "round");
    // Writer and padding must come from the same process, and the round near the top must equal
    // the round in the last line. A cut or mixed file fails at least one of these checks.
    const bool whole = writer && pad && round && last && (writer->text == "A" || writer->text == "B") &&
                       pad->text == padding + writer->text && round->text == last->text;
    ++snapshots;
    if (!whole) {
      ++broken;
      if (example.empty()) example = text.substr(0, 200);
    }
  }
  EXPECT_EQ(broken, 0) << broken << " of " << snapshots << " snapshots broken, e.g. \"" << example << "\"";
  // Without a single snapshot, the count of 0 broken ones would prove nothing.
  EXPECT_GT(snapshots, 0);
  EXPECT_EQ(entries(folder_), std::vector<std::string>{kSlot}) << "a temporary file stayed";
#endif
}

// The frame hands its snapshot over and goes on; a frame's end asked to wait, and the end of the store, return
// only once every snapshot is on the disk.
TEST_F(StoreTest, AFrameAskedToWaitAndTheStoresEndLeaveEverythingOnTheDisk) {
  {
    rt::Store store(folder_);
    store.open(kSlot);
    store.writeReal("STATS", "curHearts", 6);
    store.waitAtFrameEnd();
    store.endFrame();
    // There is no waitForWrites before this read, so endFrame itself must have waited for the
    // disk.
    EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=6\n");
    // 34 frames change both files without a wait, so snapshots may queue up. The newest must win
    // in each file: an older one that landed later would leave a number below 40.
    for (int n = 7; n <= 40; ++n) {
      store.open(kSlot);
      store.writeReal("STATS", "curHearts", n);
      store.open("savegame2.ini");
      store.writeReal("STATS", "curHearts", -n);
      store.endFrame();
    }
  }
  // The store has been destroyed by now, and its destructor must have finished what was still
  // waiting to be written.
  EXPECT_EQ(fileText(kSlot), "[STATS]\ncurHearts=40\n");
  EXPECT_EQ(fileText("savegame2.ini"), "[STATS]\ncurHearts=-40\n");
  EXPECT_EQ(entries(folder_), (std::vector<std::string>{kSlot, "savegame2.ini"}));
}

// A copy of the game killed at any moment, its frames handing a snapshot over every time: the file it leaves
// is always one whole snapshot, and never one older than a frame that asked to wait.
TEST_F(StoreTest, AKillAtAnyMomentLeavesAWholeSnapshot) {
#ifdef _WIN32
  GTEST_SKIP() << "the copy of the game is a forked process, and Windows has no fork";
#else
  const std::string padding(16 << 10, 'p');
  for (int kill = 0; kill < 40; ++kill) {
    SCOPED_TRACE(kill);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      rt::Store store(folder_);
      // The loop has no end: the child runs until it is killed, with a new snapshot in each frame.
      for (int i = 1;; ++i) {
        store.open(kSlot);
        store.writeReal("STATS", "round", i);
        store.writeText("STATS", "padding", padding);
        store.writeReal("LOC", "round", i);  // the last line: a cut file lacks it
        // Only round 100 is asked to wait. The byte goes into the pipe after endFrame has
        // returned, so the parent learns that this round is on the disk and can demand at least
        // 100 later.
        if (i == 100) store.waitAtFrameEnd();
        store.endFrame();
        if (i == 100 && write(ready[1], "r", 1) != 1) _exit(1);
      }
    }
    // With the parent's copy of the writing end closed, the read below returns 0 if the child dies
    // early, and the test fails instead of hanging.
    close(ready[1]);
    char r = 0;
    ASSERT_EQ(read(ready[0], &r, 1), 1);  // 100 rounds are on the disk
    close(ready[0]);
    // The delay grows by 250 microseconds per pass, from 0 to 39 * 250 = 9750, so that the kills
    // hit different moments of the writing.
    usleep(static_cast<useconds_t>(kill * 250));
    ::kill(child, SIGKILL);
    int status = 0;
    // The file is read only after the child is gone, so nothing can change it during the checks.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const rt::IniFile ini = rt::IniFile::parse(fileText(kSlot));
    const rt::IniFile::Value* round = ini.find("STATS", "round");
    const rt::IniFile::Value* pad = ini.find("STATS", "padding");
    const rt::IniFile::Value* last = ini.find("LOC", "round");
    ASSERT_TRUE(round && pad && last && round->number);
    EXPECT_EQ(pad->text, padding);
    EXPECT_EQ(round->text, last->text);
    // Later rounds may or may not have reached the disk before the kill, so the round may be
    // higher than 100 but never lower.
    EXPECT_GE(*round->number, 100);
  }
#endif
}

}  // namespace

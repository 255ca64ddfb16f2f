// The texts of the world's speakers: every page of them fits a bubble, the stones' and markers' texts keep their
// forms, and the set-up step "text KEY" gives a placed speaker its text on entry, refusing at start-up a key the
// game does not know or a speaker that cannot take the text.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "assets/texts/GateKeeper.h"
#include "assets/texts/PlacedTexts.h"
#include "assets/texts/Prince.h"
#include "rooms/Setup.h"
#include "tests/rooms/RoomFixture.h"
#include "world/speech/Attention.h"
#include "world/speech/Speakstone.h"
#include "world/speech/SpeechBubble.h"

namespace {

using testing_support::RoomFixture;

// The lines of a page, its leading breaks counted apart.
struct Lines {
  int leadingBreaks = 0;
  std::vector<std::string> lines;
};
Lines linesOf(const std::string& page) {
  Lines out;
  std::size_t at = 0;
  while (at < page.size() && page[at] == '#') ++out.leadingBreaks, ++at;
  for (std::size_t end; at <= page.size(); at = end + 1) {
    end = page.find('#', at);
    if (end == std::string::npos) end = page.size();
    out.lines.push_back(page.substr(at, end - at));
  }
  return out;
}
// Characters, not bytes: the German has umlauts.
int lengthOf(const std::string& line) {
  int n = 0;
  for (const unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

// A bubble's page: a few short lines, none empty but the leading breaks.
void expectFits(const texts::Speech& speech, const std::string& where) {
  ASSERT_GE(speech.pages, 1) << where;
  ASSERT_LE(speech.pages, texts::kMostPages) << where;
  for (int p = 0; p < texts::kMostPages; ++p)
    for (const char* text : {speech.page[p].english, speech.page[p].german}) {
      const std::string page = text;
      SCOPED_TRACE(where + ", page " + std::to_string(p + 1) + ": " + page);
      if (p >= speech.pages) {
        EXPECT_EQ(page, "");
        continue;
      }
      const Lines l = linesOf(page);
      EXPECT_LE(l.leadingBreaks, 3);
      EXPECT_LE(l.lines.size(), 3u);
      for (const std::string& line : l.lines) {
        EXPECT_FALSE(line.empty());
        EXPECT_LE(lengthOf(line), 34);
      }
    }
}

void expectEveryPickFits(const texts::Choice& c, const std::string& where) {
  if (c.among.empty()) {
    expectFits(c.speech, where);
    return;
  }
  for (const texts::Choice& one : c.among) expectEveryPickFits(one, where);
}

void expectTableFits(std::span<const texts::DialogueRow> table, const std::string& name) {
  for (const texts::DialogueRow& row : table) expectEveryPickFits(row.says, name + " " + std::to_string(row.from));
}

TEST(SpeakersTexts, EveryPageFitsABubble) {
  for (const texts::PlacedText& t : texts::kPlacedTexts) expectFits(t.speech, t.key);
  expectTableFits(texts::keeper::kTalks, "talk");
  expectTableFits(texts::keeper::kHits, "hit");
  expectTableFits(texts::kPrinceSays, "prince");
  expectFits(texts::keeper::kRemains, "remains");
}

// The stones' pages start low, with one to three breaks, and hold one or two lines; the hints are one page.
TEST(SpeakersTexts, TheStonesAndMarkersKeepTheirForms) {
  const int pages[] = {3, 2, 3, 2, 2, 2, 3};
  for (int s = 1; s <= 7; ++s) {
    const std::string key = "S" + std::to_string(s);
    const texts::Speech* text = texts::placedText(key);
    ASSERT_NE(text, nullptr) << key;
    EXPECT_EQ(text->pages, pages[s - 1]) << key;
    for (int p = 0; p < text->pages; ++p)
      for (const char* page : {text->page[p].english, text->page[p].german}) {
        const Lines l = linesOf(page);
        EXPECT_GE(l.leadingBreaks, 1) << key << ": " << page;
        EXPECT_LE(l.lines.size(), 2u) << key << ": " << page;
      }
  }
  for (int t = 1; t <= 6; ++t) {
    const texts::Speech* text = texts::placedText("T" + std::to_string(t));
    ASSERT_NE(text, nullptr) << t;
    EXPECT_EQ(text->pages, 1) << t;
  }
  const texts::Speech* end = texts::placedText("End");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->pages, 2);
  for (int p = 0; p < 2; ++p) EXPECT_STREQ(end->page[p].english, end->page[p].german) << "English in both";
}

// Every count of the dialogue tables falls on one row at most, and the keeper's rows cover exactly the counts
// she answers.
TEST(SpeakersTexts, TheKeepersTablesAnswerTheirCounts) {
  auto answered = [](std::span<const texts::DialogueRow> table) {
    std::vector<int> counts;
    for (int n = 0; n <= 120; ++n)
      for (const texts::DialogueRow& row : table)
        if (row.from <= n && n <= row.to) {
          counts.push_back(n);
          break;
        }
    return counts;
  };
  std::vector<int> talks, hits;
  for (int n = 1; n <= 67; ++n) talks.push_back(n);
  for (int n = 1; n <= 92; ++n) hits.push_back(n);
  hits.push_back(97);
  hits.push_back(99);
  EXPECT_EQ(answered(texts::keeper::kTalks), talks);
  EXPECT_EQ(answered(texts::keeper::kHits), hits);
}

class PlacedTexts : public RoomFixture {
 protected:
  void enterWith(std::vector<rt::PlacedInstance> placed) {
    rt::RoomDef room{1, "r_TestTexts", {}, {}};
    for (rt::PlacedInstance& p : placed) room.layout.instances.push_back(std::move(p));
    std::vector<rt::RoomDef> rooms;
    rooms.push_back(std::move(room));
    enter(tableOfRooms(std::move(rooms)), 1, testing_support::slotText(1, 0, 100, 100));
  }
};

TEST_F(PlacedTexts, GiveEachSpeakerItsTextOnEntry) {
  enterWith({{"Speakstone", 100, 100, {}, "stone", {"text S1"}},
             {"Attention", 200, 100, {}, "marker", {"text T4"}},
             {"SpeechBubble", 300, 100, {{"myTextNumberMax", "1"}}, "bubble", {"text End"}}});
  const Speakstone& stone = *rt::first<Speakstone>();
  const texts::Speech& s1 = *texts::placedText("S1");
  EXPECT_EQ(stone.myText1, s1.page[0].english);
  EXPECT_EQ(stone.myText3, s1.page[2].english);
  EXPECT_EQ(stone.myText2G, s1.page[1].german);
  EXPECT_EQ(stone.myTextNumberMax, 3);
  const Attention& marker = *rt::first<Attention>();
  EXPECT_EQ(marker.hasText, 1);
  EXPECT_EQ(marker.myText1, texts::placedText("T4")->page[0].english);
  EXPECT_EQ(marker.myTextG, texts::placedText("T4")->page[0].german);
  const SpeechBubble& bubble = *rt::first<SpeechBubble>();
  EXPECT_EQ(bubble.myText2, texts::placedText("End")->page[1].english);
  EXPECT_EQ(bubble.myTextNumberMax, 2) << "the text's pages over the field set before";
}

TEST(PlacedTextsCheck, RefusesAnUnknownKeyAndASpeakerThatCannotTakeTheText) {
  struct Bad {
    const char* type;
    const char* step;
    const char* problem;
  };
  const Bad kBad[] = {
      {"Speakstone", "text S8", "unknown text S8"},
      {"Speakstone", "text s1", "unknown text s1"},
      {"Speakstone", "text", "not written as its rule is: \"text TEXT\""},
      {"Attention", "text S1", "a tutorial marker shows one page, and the text has 3"},
      {"Urn", "text T1", "Urn speaks no text"},
  };
  for (const Bad& b : kBad) {
    const rt::PlacedInstance placed{b.type, 0, 0, {}, "a", {b.step}};
    EXPECT_EQ(rooms::checkSetup(placed), std::string("a: set-up step \"") + b.step + "\": " + b.problem + "\n");
  }
  const rt::PlacedInstance fine{"Attention", 0, 0, {}, "a", {"tutorial", "text T2"}};
  EXPECT_EQ(rooms::checkSetup(fine), "");
}

}  // namespace

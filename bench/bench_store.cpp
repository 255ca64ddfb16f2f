// One frame of slot file traffic as the game makes it: the player's save sync opens the active slot, reads 20
// keys, writes 6 and closes it; the live slot copy opens it twice more and reads 4 keys each time; then the
// frame ends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/store/Store.h"

namespace {

// Replays a frame's worth of save-file calls against a real store in a temporary folder and times
// it under two loads. SlotFolder first fills one slot, so the reads in frame() look up keys that
// exist. frame() then does its reads and writes through a store that the benchmark opens on the
// same folder, with the number it is given deciding the values written. Passing the same number
// each time gives the unchanged case, and a rising number gives the changed one.
struct Key {
  const char* section;
  const char* name;
};

constexpr Key kSyncReads[20] = {
    {"LOC", "mySoulx"},     {"LOC", "mySouly"},       {"LOC", "mySoulfireRoom"}, {"LOC", "mySoulfirex"},
    {"LOC", "mySoulfirey"}, {"STATS", "mySoullevel"}, {"STATS", "sword"},        {"STATS", "zippo"},
    {"STATS", "bell"},      {"STATS", "bomerang"},    {"STATS", "fuel"},         {"STATS", "dogtoy"},
    {"STATS", "hammer"},    {"STATS", "spear"},       {"STATS", "bow"},          {"STATS", "cbomb"},
    {"STATS", "pistol"},    {"STATS", "staff"},       {"STATS", "axe"},          {"STATS", "boots"},
};
// Three numeric keys; frame() adds equipOne as a text read, which makes the four reads of each
// copy.
constexpr Key kCopyReads[3] = {{"STATS", "myDeaths"}, {"LOC", "KEEPERALIVE"}, {"STATS", "mySoulfireHearts"}};
constexpr const char* kSlot = "savegame1.ini";

// A folder holding a slot with the whole record, removed afterwards.
class SlotFolder {
 public:
  // Fills the slot through a store of its own, which is destroyed when the constructor returns,
  // before a benchmark opens its store on path().
  SlotFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zudoz-bench-store-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and path_ can
    // only be taken from it afterwards. On failure there is no folder to work in, so the process
    // aborts.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    rt::Store store(path_);
    store.open(kSlot);
    for (const char* key : {"language",
                            "sound",
                            "vibration",
                            "used",
                            "playThrough",
                            "myDeaths",
                            "medicine",
                            "playTimer",
                            "curHearts",
                            "myStoredHearts",
                            "mySoulfireHearts",
                            "mySoullevel",
                            "myHeartsToLevel",
                            "maxAttackPower",
                            "myProtection",
                            "maxStamina",
                            "myCleverness",
                            "sword",
                            "zippo",
                            "bell",
                            "bomerang",
                            "fuel",
                            "dogtoy",
                            "hammer",
                            "spear",
                            "bow",
                            "cbomb",
                            "pistol",
                            "staff",
                            "egg",
                            "choco",
                            "cigs",
                            "axe",
                            "chain",
                            "boots"})
      store.writeReal("STATS", key, 1);
    store.writeText("STATS", "equipOne", "nothing");
    store.writeText("STATS", "equipTwo", "sword");
    for (const char* key : {"myRoom",
                            "mySoulx",
                            "mySouly",
                            "mySoulfireRoom",
                            "mySoulfirex",
                            "mySoulfirey",
                            "myActivatedGates",
                            "LETTERREAD",
                            "KEEPERALIVE",
                            "Gardenkey",
                            "DS",
                            "PSH",
                            "CC",
                            "OR",
                            "RO",
                            "USP",
                            "OVG",
                            "MW",
                            "SC",
                            "IH",
                            "MV",
                            "CO"})
      store.writeReal("LOC", key, 860);
    for (const char* key : {"Fire", "Water", "Earth", "Air", "Life"}) store.writeReal("OATH", key, 0);
    for (const char* key : {"Prince", "Jelmother", "Jelfather", "Jeltwins", "Jelhope", "Forgotten", "Cuty", "Rose",
                            "Fear", "Old", "Dragon"})
      store.writeReal("BOSS", key, 0);
    store.endFrame();
  }
  ~SlotFolder() {
    // The error_code overload reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The number n decides what is written: with n = 3, myRoom is 7, equipOne "zippo", curHearts 6,
// myStoredHearts 15.5 and myDeaths 5.
void frame(rt::Store& store, std::int64_t n) {
  // Collects the numeric reads so that the compiler can't drop them as unused; it is handed to
  // DoNotOptimize at the end.
  double sum = 0;
  store.open(kSlot);
  for (const Key& k : kSyncReads) sum += store.readReal(k.section, k.name, 0);
  store.writeReal("LOC", "myRoom", 4 + n);
  store.writeText("STATS", "equipOne", n % 2 ? "zippo" : "nothing");
  // The same text for every n, and the one SlotFolder stored.
  store.writeText("STATS", "equipTwo", "sword");
  store.writeReal("STATS", "curHearts", 3 + n);
  store.writeReal("STATS", "myStoredHearts", 12.5 + n);
  store.writeReal("STATS", "myDeaths", 2 + n);
  store.close();
  for (int copy = 0; copy < 2; ++copy) {
    store.open(kSlot);
    for (const Key& k : kCopyReads) sum += store.readReal(k.section, k.name, 0);
    benchmark::DoNotOptimize(store.readText("STATS", "equipOne", "nothing"));
    store.close();
  }
  store.endFrame();
  benchmark::DoNotOptimize(sum);
}

// The usual frame: every write repeats the value the file holds, so nothing reaches the disk.
void BM_StoreFrameUnchanged(benchmark::State& state) {
  // Declared before the store, so the store is destroyed first and the folder is removed after it.
  SlotFolder folder;
  rt::Store store(folder.path());
  // An untimed first frame: SlotFolder stored 860 for myRoom and 1 for curHearts, while frame 0
  // writes 4 and 3. Without it the first timed frame would still change the file.
  frame(store, 0);
  for (auto _ : state) frame(store, 0);
}
BENCHMARK(BM_StoreFrameUnchanged);

// Every frame changes the six written keys, so every frame hands a snapshot of the file to the writer, whose
// fsyncs run on its own thread.
void BM_StoreFrameChanged(benchmark::State& state) {
  SlotFolder folder;
  rt::Store store(folder.path());
  std::int64_t n = 0;
  // Counting up before the call makes the first timed frame n = 1, and no two frames in a run
  // share a number.
  for (auto _ : state) frame(store, ++n);
}
BENCHMARK(BM_StoreFrameChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

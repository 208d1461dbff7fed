/*
 * Checks that saved data survives faults, damage and restarts, mostly on files held in memory and
 * once in a real folder. FaultyFiles sits beneath a store or the preferences and breaks one chosen
 * file operation, after which the tests read back what is left. The fault is set only after the
 * setup, since each earlier step would count towards it. Crc32 is compared with zlib on fixed
 * pseudo-random bytes.
 */
#include "platform/storage/save_file_store.h"

#include <random>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/storage/checksum.h"
#include "platform/storage/preferences.h"
#include "support/expected_error.h"
#include "support/temp_dir.h"

namespace Chainkeep {
namespace {

/// Fails one step, a write after half of its bytes, and can lose what was never synced.
class FaultyFiles : public MemoryFiles {
 public:
  // A fault leaves half of the new bytes under the name, since the full write follows the step
  // that may throw.
  void Write(const std::string& name, std::string bytes) override {
    MemoryFiles::Write(name, bytes.substr(0, bytes.size() / 2));
    unsynced.insert(name);
    Step();
    MemoryFiles::Write(name, std::move(bytes));
  }
  void Sync(const std::string& name) override {
    Step();
    unsynced.erase(name);
  }
  void Rename(const std::string& from, const std::string& to) override {
    Step();
    MemoryFiles::Rename(from, to);
    // The mark follows the file, so data renamed before it was synced is still lost when the power
    // is cut.
    if (unsynced.erase(from)) unsynced.insert(to);
  }
  void SyncFolder() override { Step(); }

  void CutPower() {
    for (const std::string& name : unsynced) files[name].clear();
  }

  int stepsBeforeFault = -1;

 private:
  void Step() {
    // With 2, two steps pass and the third throws. The count then goes on below zero, so one
    // setting gives one fault.
    if (stepsBeforeFault-- == 0) throw StorageError("No space left");
  }

  std::set<std::string> unsynced;
};

TEST(SaveFileStore, AFaultAtAnyStepLeavesTheOldOrTheNewFile) {
  // The index is the number of steps that succeed before the fault. After three, the new file is
  // already in place, so Write throws although "new" is what is read.
  const std::array survivors{"old", "old", "old", "new"};
  for (int step = 0; step < std::ssize(survivors); ++step) {
    const auto files = std::make_shared<FaultyFiles>();
    SaveFileStore store;
    store.Open(files);
    store.Write("slot", "main", "old");
    files->stepsBeforeFault = step;
    EXPECT_THROW(store.Write("slot", "main", "new"), StorageError);
    files->CutPower();
    EXPECT_EQ(store.Read("slot", "main"), survivors[step]) << step;
  }
}

TEST(SaveFileStore, NoticesEveryChangedByteAndEveryCut) {
  const auto files = std::make_shared<MemoryFiles>();
  SaveFileStore store;
  store.Open(files);
  store.Write("slot", "main", R"({"golds":100})");
  EXPECT_THROW(store.Read("slot", "side"), StorageError);
  const std::string good = files->files["slot"];
  for (size_t i = 0; i < good.size(); ++i) {
    files->files["slot"] = good;
    files->files["slot"][i] ^= 1;
    EXPECT_THROW(store.Read("slot", "main"), StorageError) << i;
    // For i = 0 the file is empty, which must be an error like any other cut.
    files->files["slot"] = good.substr(0, i);
    EXPECT_THROW(store.Read("slot", "main"), StorageError) << i;
  }
}

TEST(SaveFileStore, ReadsTheFilesOfEarlierGames) {
  const std::string text = R"({"name":"籠","weight":0.1}{"name":"籠","weight":0.1}{"name":"籠","weight":0.1})"
                           R"({"name":"籠","weight":0.1})";
  const auto files = std::make_shared<MemoryFiles>();
  // Spelled out by hand, so a change of format that Read and Write share still fails here.
  files->files["slot"] = text + "\nchainkeep main 31e5a00f\n";
  SaveFileStore store;
  store.Open(files);
  EXPECT_EQ(store.Read("slot", "main"), text);
}

TEST(Crc32, IsZlibsAtEveryLengthAndAlignment) {
  std::string bytes(1 << 20, 0);
  std::ranges::generate(bytes, std::minstd_rand(7));
  for (size_t start = 0; start < 16; start += 5) {
    // The longest length is 15 short of the buffer, so that even the last start, 15, gets it
    // whole.
    for (const size_t length : {0, 1, 15, 63, 64, 65, 79, 80, 127, 128, 129, 1000, (1 << 20) - 15}) {
      const std::string_view part = std::string_view(bytes).substr(start, length);
      EXPECT_EQ(Crc32(part), crc32_z(0, reinterpret_cast<const Bytef*>(part.data()), part.size()))
          << start << " " << length;
    }
  }
  EXPECT_EQ(Crc32("123456789"), 0xcbf43926);
}

TEST(Crc32, GoesOnFromTheCrcBefore) {
  std::string bytes(4096, 0);
  std::ranges::generate(bytes, std::minstd_rand(3));
  for (const size_t split : {0, 1, 4, 15, 63, 64, 65, 200, 4032, 4095, 4096}) {
    const std::string_view all = bytes, before = all.substr(0, split);
    EXPECT_EQ(Crc32(all.substr(split), Crc32(before)), Crc32(all)) << split;
  }
}

TEST(DataFolder, KeepsFilesAndRefusesASecondGame) {
  const TempDir folder;
  const auto path = folder.Path() / "data";
  {
    SaveFileStore store;
    store.Open(std::make_shared<DataFolder>(path));
    // The store above still holds the folder. It lets go at the end of this scope, or the Open
    // further down would throw as well.
    EXPECT_THROW(DataFolder{path}, StorageError);
    EXPECT_THROW(DataFolder{path / "lock" / "below"}, StorageError);
    for (const char* text : {"first", "second"}) {
      store.Write("slot", "main", text);
      // The name is free again after this, and the second round must take the next number instead
      // of replacing the first copy.
      store.MoveAside("slot");
    }
  }
  SaveFileStore store;
  store.Open(std::make_shared<DataFolder>(path));
  EXPECT_FALSE(store.Exists("slot"));
  EXPECT_EQ(store.Read("slot.damaged1", "main"), "first");
  EXPECT_EQ(store.Read("slot.damaged2", "main"), "second");
}

TEST(Preferences, ReachTheFilesOnlyByAFlushThatSucceeds) {
  const auto files = std::make_shared<FaultyFiles>();
  Preferences preferences;
  preferences.Open(files);
  preferences.SetInt("slot", -3);
  preferences.SetFloat("volume", 0.1f);
  preferences.SetString("name", "ねこ\n\"");
  EXPECT_TRUE(files->files.empty());
  {
    const ExpectedError error("No space left");
    files->stepsBeforeFault = 0;
    EXPECT_FALSE(preferences.Flush());
  }
  // The failed flush must have kept the changes as unsaved, or this one would write nothing.
  EXPECT_TRUE(preferences.Flush());

  Preferences reopened;
  reopened.Open(files);
  EXPECT_EQ(reopened.GetInt("slot"), -3);
  EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reopened.GetString("name"), "ねこ\n\"");
  // A value stored as another type counts as absent and gives the default.
  EXPECT_EQ(reopened.GetInt("name", 7), 7);

  files->files["preferences"] = "rubbish";
  reopened.Open(files);
  EXPECT_FALSE(reopened.HasKey("slot"));
}

}  // namespace
}  // namespace Chainkeep

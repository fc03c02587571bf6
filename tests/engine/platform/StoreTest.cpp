/*
 * Saves numbered versions of a store in a temporary folder and breaks the save at each of its
 * steps, by an error or by the death of a child process, to see that what is read back is one
 * whole version. A disk with a countdown makes the chosen step fail, and the fixture gathers the
 * log so that tests can look for a message. The later tests damage or reject the newest file, then
 * follow which file is used, which is set aside and which stays as the previous one.
 */
#include "engine/platform/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "app/TemporaryFolder.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

/// Fails, or has its process killed, in the middle of its nth change.
class FaultyDisk : public Disk {
 public:
  FaultyDisk(int faultyStep, bool fatal) : stepsLeft_(faultyStep), fatal_(fatal) {}

  bool MakeFolder(const std::string& path) override { return Survives() && Disk::MakeFolder(path); }
  bool Write(const std::string& path, std::string_view text) override {
    // Half the text is already in the file when the fault strikes, so a broken write leaves a torn
    // file and not an untouched one.
    return Disk::Write(path, text.substr(0, text.size() / 2)) && Survives() && Disk::Write(path, text);
  }
  bool Sync(const std::string& path) override { return Survives() && Disk::Sync(path); }
  bool Rename(const std::string& from, const std::string& to) override { return Survives() && Disk::Rename(from, to); }

 private:
  bool Survives() {
    // With a faulty step of 2, two changes pass and the third fails. The count then runs below
    // zero, so the changes after the faulty one succeed again.
    if (stepsLeft_-- != 0) return true;
    if (fatal_) raise(SIGKILL);
    errno = ENOSPC;
    return false;
  }

  int stepsLeft_;
  bool fatal_;
};

class StoreTest : public testing::Test {
 protected:
  static constexpr int stepsOfASave = 6;

  StoreTest() {
    Log::SetSink([this](Log::Level, std::string_view line) { log_ += line; });
  }
  // The sink holds the address of this fixture, so it must be gone before the fixture is.
  ~StoreTest() override { Log::SetSink({}); }

  static bool SaveVersion(Store store, int version) {
    // Both entries carry the same version, one as a number and one as text, which is how
    // StoredVersion can tell a mixture of two saves.
    store.SetInt("first", version);
    store.SetString("last", std::to_string(version));
    return store.Save();
  }
  /// Which version the folder holds; fails the test on a mixture.
  int StoredVersion() const {
    const Store store(folder_.path());
    EXPECT_EQ(store.GetString("last"), std::to_string(store.GetInt("first")));
    return store.GetInt("first");
  }

  TemporaryFolder folder_;
  std::string log_;
};

TEST_F(StoreTest, KeepsEachTypeApart) {
  Store store(folder_.path() + "/not/yet/there");
  store.SetString("text", "长腿\n\"");
  store.SetInt("int", -3);
  store.SetFloat("whole", 2);
  store.SetFloat("fraction", 0.1f);
  ASSERT_TRUE(store.Save());

  const Store again(folder_.path() + "/not/yet/there");
  EXPECT_EQ(again.GetString("text"), "长腿\n\"");
  EXPECT_EQ(again.GetInt("int"), -3);
  EXPECT_EQ(again.GetFloat("whole"), 2);
  EXPECT_EQ(again.GetFloat("fraction"), 0.1f);
  // A whole float stays a float, so asking for it as an int gives the default of 7 and not 2.
  EXPECT_EQ(again.GetInt("whole", 7), 7);
}

TEST_F(StoreTest, AFailureAtAnyStepIsReportedAndLeavesAWholeStore) {
  for (int step = 0; step < stepsOfASave; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(SaveVersion(Store(folder_.path()), 1));
    log_.clear();
    EXPECT_FALSE(SaveVersion(Store(folder_.path(), std::make_shared<FaultyDisk>(step, false)), 2));
    EXPECT_NE(log_.find("Could not save"), log_.npos);
    // The last step only makes the finished rename durable.
    EXPECT_EQ(StoredVersion(), step == stepsOfASave - 1 ? 2 : 1);
  }
  // A countdown of 6 outlasts the save. Together with the loop above this pins a save to exactly
  // six changes, so a step added to it must be counted in stepsOfASave.
  EXPECT_TRUE(SaveVersion(Store(folder_.path(), std::make_shared<FaultyDisk>(stepsOfASave, false)), 3));
}

TEST_F(StoreTest, AProcessKilledAtAnyStepLeavesAWholeStore) {
  for (int step = 0; step < stepsOfASave; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(SaveVersion(Store(folder_.path()), 1));
    const pid_t child = fork();
    // A child that outlived its fault would end here by _exit, without running the parent's
    // remaining tests, and fail the check for a signal below.
    if (child == 0) _exit(SaveVersion(Store(folder_.path(), std::make_shared<FaultyDisk>(step, true)), 2));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(StoredVersion(), step == stepsOfASave - 1 ? 2 : 1);
  }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
  SaveVersion(Store(folder_.path()), 1);
  SaveVersion(Store(folder_.path()), 2);
  Disk disk;
  const std::string file = folder_.path() + "/store.json";
  std::string damaged = *disk.Read(file, 1000);
  damaged[damaged.rfind('2')] = '7';
  disk.Write(file, damaged);

  EXPECT_EQ(StoredVersion(), 1);
  EXPECT_NE(log_.find("is damaged"), log_.npos);
  SaveVersion(Store(folder_.path()), 3);
  EXPECT_EQ(StoredVersion(), 3);
  EXPECT_EQ(disk.Read(folder_.path() + "/store.damaged-1.json", 1000), damaged);
}

TEST_F(StoreTest, EntriesDamagedInsideGiveWayToThePreviousFileOnlyIfItIsTaken) {
  SaveVersion(Store(folder_.path()), 1);
  SaveVersion(Store(folder_.path()), 2);
  Store store(folder_.path());
  // Refusing the previous store must leave version 2 in use, and accepting it moves to version 1.
  EXPECT_FALSE(store.FallBack([](const Store& previous) { return previous.GetInt("first") == 7; }));
  EXPECT_EQ(store.GetInt("first"), 2);
  EXPECT_TRUE(store.FallBack([](const Store& previous) { return previous.GetInt("first") == 1; }));
  EXPECT_EQ(store.GetInt("first"), 1);
  EXPECT_FALSE(store.FallBack([](const Store&) { return true; })) << "there is nothing further back";

  ASSERT_TRUE(SaveVersion(store, 3));
  EXPECT_EQ(StoredVersion(), 3);
  Disk disk;
  EXPECT_THAT(*disk.Read(folder_.path() + "/store.damaged-1.json", 1000), testing::HasSubstr(R"("last":"2")"));
  // Version 1 has to stay the previous file. Had the rejected version 2 taken its place, the next
  // fallback would land on the entries just turned down.
  EXPECT_THAT(*disk.Read(folder_.path() + "/store.previous.json", 1000), testing::HasSubstr(R"("last":"1")"));
}

TEST_F(StoreTest, AFallBackThatCantSetTheDamagedFileAsideLosesNothing) {
  SaveVersion(Store(folder_.path()), 1);
  SaveVersion(Store(folder_.path()), 2);
  // Fault 0 strikes the first change, which is setting the file aside, and the changes after it
  // work.
  Store store(folder_.path(), std::make_shared<FaultyDisk>(0, false));
  EXPECT_TRUE(store.FallBack([](const Store&) { return true; }));
  EXPECT_EQ(store.GetInt("first"), 1);
  // The next save sets it aside first.
  EXPECT_TRUE(SaveVersion(store, 3));
  EXPECT_EQ(StoredVersion(), 3);
  Disk disk;
  EXPECT_THAT(*disk.Read(folder_.path() + "/store.damaged-1.json", 1000), testing::HasSubstr(R"("last":"2")"));
  EXPECT_THAT(*disk.Read(folder_.path() + "/store.previous.json", 1000), testing::HasSubstr(R"("last":"1")"));
}

}  // namespace

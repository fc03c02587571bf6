/*
 * Checks with a real second process that a folder lock shuts others out while its owner lives and
 * comes free when the owner is killed, and that a folder that can't be made isn't reported as
 * taken.
 */
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/TemporaryFolder.h"

using namespace engine;

namespace {

TEST(FolderLock, KeepsOtherProcessesOutUntilItsOwnerDiesHoweverItDies) {
  const TemporaryFolder folder;
  const std::string saves = folder.path() + "/saves";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t owner = fork();
  if (owner == 0) {
    const FolderLock lock(saves);
    const char held = lock.held() ? 'y' : 'n';
    // The byte tells the parent that the lock has been tried for, so its own attempt can't come
    // first.
    if (write(ready[1], &held, 1) != 1) _exit(1);
    pause();
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');

  const FolderLock refused(saves);
  EXPECT_FALSE(refused.held());
  EXPECT_TRUE(refused.takenByAnother());

  kill(owner, SIGKILL);
  waitpid(owner, nullptr, 0);
  const FolderLock taken(saves);
  EXPECT_TRUE(taken.held());
  close(ready[0]);
  close(ready[1]);
}

TEST(FolderLock, AFolderThatCantBeMadeIsNotHeldByAnother) {
  const FolderLock lock("/proc/no/saves");
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.takenByAnother());
}

}  // namespace

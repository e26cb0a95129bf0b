// The store of recovery copies: each program's own lock, copies left by a program
// that is gone claimed by exactly one later program, the newest set first, and
// nothing written where there is no folder.
#include "form/recovery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "files/temp_dir.h"

#include "platform/platform.h"

namespace fundolo::test {
namespace {

using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;

const std::vector<std::string> kLines = {"山田邸", "50", "True"};

class RecoveryTest : public ::testing::Test {
 protected:
  std::filesystem::path folder() const { return dir / "state" / "fundolo"; }
  std::unique_ptr<RecoveryStore> store() { return std::make_unique<RecoveryStore>(folder()); }
  TempDir dir;
};

TEST_F(RecoveryTest, ACopyIsTheDataFileWithItsLockHoldingTheProcessId) {
  auto s = store();  // the folder and its parent are made
  ASSERT_TRUE(s->ok());
  EXPECT_EQ(ReadBytes(folder() / (s->id() + ".lock")), std::to_string(platform::ProcessId()) + "\n");
  ASSERT_TRUE(s->write(DataKind::Strip, kLines, "/home/a/山田邸.nuk"));
  EXPECT_TRUE(s->has(DataKind::Strip));
  EXPECT_FALSE(s->has(DataKind::Mat));
  // Code page 932 with CR LF, as Save writes a data file.
  EXPECT_EQ(ReadBytes(s->copyPath(DataKind::Strip)), "\x8e\x52\x93\x63\x93\x40\r\n50\r\nTrue\r\n");
  s->remove(DataKind::Strip);
  EXPECT_FALSE(s->has(DataKind::Strip));
  s->write(DataKind::Mat, kLines, "");
  s->finish();
  EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

// A copy whose write was killed before its rename left a temporary file: the next
// store removes it, and only it.
TEST_F(RecoveryTest, TemporaryFilesOfKilledCopiesGoAtTheNextStart) {
  namespace fs = std::filesystem;
  { auto first = store(); }
  const fs::path killed = folder() / ".fundolo-deadbeef.tmp";
  fundolo::testing::WriteBytes(killed, "half a copy");
  fs::last_write_time(killed, fs::file_time_type::clock::now() - std::chrono::hours(2));
  const fs::path other = folder() / "notes.txt";
  fundolo::testing::WriteBytes(other, "mine");
  auto next = store();
  ASSERT_TRUE(next->ok());
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(RecoveryTest, CopiesOfARunningProgramAreNeverClaimed) {
  auto first = store();
  first->write(DataKind::Strip, kLines, "");
  auto second = store();
  EXPECT_NE(first->id(), second->id());
  EXPECT_TRUE(second->claimLeftovers().empty());
  EXPECT_TRUE(first->has(DataKind::Strip));
}

TEST_F(RecoveryTest, CopiesOfAProgramThatIsGoneAreClaimedByOneProgramOnly) {
  std::string goneId;
  {
    auto gone = store();
    gone->write(DataKind::Strip, kLines, "/p/a.nuk");
    gone->write(DataKind::Mat, kLines, "");
    goneId = gone->id();
  }  // ended without finish(): a kill or a crash
  auto next = store();
  auto beside = store();
  const auto copies = next->claimLeftovers();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].kind, DataKind::Strip);
  EXPECT_EQ(copies[0].file, "/p/a.nuk");
  EXPECT_EQ(copies[1].kind, DataKind::Mat);
  EXPECT_EQ(copies[1].file, "");
  EXPECT_EQ(ReadBytes(copies[0].path).substr(0, 6), "\x8e\x52\x93\x63\x93\x40");
  // A program starting meanwhile does not take them too.
  EXPECT_TRUE(beside->claimLeftovers().empty());
  next->dropLeftovers();
  for (const auto& e : std::filesystem::directory_iterator(folder()))
    EXPECT_NE(e.path().filename().string().rfind(goneId, 0), 0u) << e.path();
  EXPECT_TRUE(beside->claimLeftovers().empty());
}

TEST_F(RecoveryTest, TheNewestSetComesFirstAndTheOthersWaitForALaterStart) {
  {
    auto older = store();
    older->write(DataKind::Strip, {"older"}, "");
  }
  // An hour before the file system stamped them, whatever the process's clock says.
  for (const auto& e : std::filesystem::directory_iterator(folder()))
    std::filesystem::last_write_time(e.path(), std::filesystem::last_write_time(e.path()) -
                                                   std::chrono::hours(1));
  {
    auto newer = store();
    newer->write(DataKind::Mat, {"newer"}, "");
  }
  auto s = store();
  auto copies = s->claimLeftovers();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].kind, DataKind::Mat);
  s->dropLeftovers();
  auto later = store();
  copies = later->claimLeftovers();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].kind, DataKind::Strip);
  EXPECT_EQ(ReadBytes(copies[0].path), "older\r\n");
}

TEST_F(RecoveryTest, TheOpenProjectComesBackWithTheCopiesAndGoesWithThem) {
  {
    auto gone = store();
    ASSERT_TRUE(gone->writeProject("/p/山田邸.fundolo"));
    gone->write(DataKind::Strip, kLines, "/p/X1.nuk");
  }
  {
    auto onlyProject = store();  // a project open, but nothing typed
    onlyProject->writeProject("/p/other.fundolo");
  }
  auto s = store();
  ASSERT_EQ(s->claimLeftovers().size(), 1u);
  EXPECT_EQ(s->claimedProject(), "/p/山田邸.fundolo");
  s->dropLeftovers();
  EXPECT_EQ(s->claimedProject(), "");
  // Nothing else was left: the set without copies went with its project.
  auto third = store();
  EXPECT_TRUE(third->claimLeftovers().empty());
  third->finish();
  s->writeProject("/p/a.fundolo");
  s->writeProject("");
  s->finish();
  EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

TEST_F(RecoveryTest, ALockLeftWithoutCopiesIsCleared) {
  std::string goneId;
  {
    auto gone = store();
    goneId = gone->id();
  }
  ASSERT_TRUE(std::filesystem::exists(folder() / (goneId + ".lock")));
  auto s = store();
  EXPECT_TRUE(s->claimLeftovers().empty());
  EXPECT_FALSE(std::filesystem::exists(folder() / (goneId + ".lock")));
}

TEST_F(RecoveryTest, WithoutAFolderNothingIsKept) {
  fundolo::testing::WriteBytes(dir / "state", "a file where the folder would be");
  auto s = store();
  EXPECT_FALSE(s->ok());
  EXPECT_FALSE(s->write(DataKind::Strip, kLines, ""));
  EXPECT_FALSE(s->has(DataKind::Strip));
  EXPECT_TRUE(s->claimLeftovers().empty());
  RecoveryStore none{std::filesystem::path()};
  EXPECT_FALSE(none.ok());
}

#ifndef _WIN32
// The state folder is the XDG one.
// Sets an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(RecoveryFolder, TheUsersStateFolder) {
  {
    EnvVar state("XDG_STATE_HOME", "/x/state");
    EnvVar home("HOME", "/home/u");
    EXPECT_EQ(RecoveryStore::DefaultFolder(), std::filesystem::path("/x/state/fundolo"));
  }
  {
    EnvVar state("XDG_STATE_HOME", nullptr);
    EnvVar home("HOME", "/home/u");
    EXPECT_EQ(RecoveryStore::DefaultFolder(),
              std::filesystem::path("/home/u/.local/state/fundolo"));
  }
  {
    // A relative XDG_STATE_HOME is to be ignored.
    EnvVar state("XDG_STATE_HOME", "rel");
    EnvVar home("HOME", "/home/u");
    EXPECT_EQ(RecoveryStore::DefaultFolder(),
              std::filesystem::path("/home/u/.local/state/fundolo"));
  }
}

#else
TEST(RecoveryFolder, TheLocalApplicationDataFolder) {
  const std::filesystem::path local = platform::LocalAppDataFolder();
  ASSERT_FALSE(local.empty());
  EXPECT_EQ(RecoveryStore::DefaultFolder(), local / "Fundolo" / "recovery");
}
#endif  // _WIN32

}  // namespace
}  // namespace fundolo::test

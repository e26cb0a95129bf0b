#pragma once
// Recovery copies: while a sheet has unsaved changes the program keeps a copy of it,
// in its data-file format, in the user's state folder, so that what was typed
// survives a crash, a kill or a power cut. Each running program holds a lock file
// of its own (named by its process, holding its process id); copies whose lock no
// running program holds are left over and may be restored by the next start.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/data_file.h"

namespace fundolo {

// A temporary file of a save this much older than now is one a killed save left.
inline constexpr std::chrono::minutes kLeftoverAge{1};

class RecoveryStore {
 public:
  // $XDG_STATE_HOME/fundolo, or ~/.local/state/fundolo; on Windows
  // %LOCALAPPDATA%\Fundolo\recovery.
  static std::filesystem::path DefaultFolder();

  // Creates the folder when it is missing and takes this program's lock; without
  // a folder or a lock the store keeps nothing (ok() is false).
  explicit RecoveryStore(std::filesystem::path folder);
  // Lets the lock go; the copies stay, as they would after a crash.
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  bool ok() const { return lock_ >= 0; }
  const std::filesystem::path& folder() const { return folder_; }
  // The names of this program's files begin with it.
  const std::string& id() const { return id_; }

  // The copy of a sheet, replaced atomically, with the file the sheet belongs to
  // (empty for none). False when it could not be written.
  bool write(DataKind kind, const std::vector<std::string>& lines, const std::string& file);
  void remove(DataKind kind);
  bool has(DataKind kind) const;
  // The house project open in the window (empty: none), kept beside the copies so
  // that a restore opens it again with its sheets. False when it could not be written.
  bool writeProject(const std::string& projectFile);
  std::filesystem::path copyPath(DataKind kind) const;
  // A normal end: the copies and the lock file go.
  void finish();

  // The copies another program left behind when it ended without removing them.
  struct Copy {
    DataKind kind;
    std::filesystem::path path;  // the copy itself
    std::string file;            // the file its sheet belonged to; empty for none
  };
  // Claims the newest set of left-over copies: its lock is held by this program
  // until dropLeftovers(), so a program starting at the same time never takes it
  // too. Empty when there is none. Locks left without copies are cleared.
  std::vector<Copy> claimLeftovers();
  // The project that was open when the claimed copies were written; empty for none.
  const std::string& claimedProject() const { return claimedProject_; }
  // Deletes the claimed copies and their lock (after a restore or a discard).
  void dropLeftovers();
  // Lets the claim go and keeps the copies, for a later start.
  void releaseLeftovers();

 private:
  std::filesystem::path file(const std::string& id, const char* suffix) const;

  std::filesystem::path folder_;
  std::string id_;
  int lock_ = -1;        // the lock file held open (a descriptor or a handle's slot)
  std::string claimed_;  // the id of the claimed left-over set
  std::string claimedProject_;
  int claimedLock_ = -1;
};

// The question at start: "前回保存されずに終了した計算があります。復元しますか？", then
// a line per copy with its sheet, its file's name and when the copy was written.
std::string RecoveryQuestion(const std::vector<RecoveryStore::Copy>& copies);

}  // namespace fundolo

#pragma once
// Recovery copies: while a sheet has unsaved changes the program keeps a copy of it,
// in its data-file format, in the user's state folder, so that what was typed
// survives a crash, a kill or a power cut. Each running program holds a lock file
// of its own (named by its process, holding its process id); copies whose lock no
// running program holds are left over and may be restored by the next start.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/data_file.h"

namespace fundolo {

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
  int claimedLock_ = -1;
};

}  // namespace fundolo

#pragma once
// Unsaved changes: what each sheet was when it was last opened, saved or made new,
// the file it belongs to, and what the file commands and the window hand in to
// save, restore and list files.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/data_file.h"

namespace fundolo {

class RecoveryStore;

struct SheetRecord {
  // The sheet as its data file, when it was last opened, saved or made new; none
  // while it is as the program started.
  std::optional<std::string> saved;
  // Restored from a recovery copy: unsaved until it is saved, whatever it holds.
  bool restored = false;
  // The file the sheet was last opened from or saved to; empty for none.
  std::string file;
};

struct Changes {
  SheetRecord strip, mat;
  SheetRecord& of(DataKind k) { return k == DataKind::Strip ? strip : mat; }
  const SheetRecord& of(DataKind k) const { return k == DataKind::Strip ? strip : mat; }

  // Saves one sheet as the save question's 保存 does; true once it is saved
  // (form/file_commands.cpp).
  std::function<bool(DataKind)> save;
  // Puts data lines into the sheet of their kind as Open does, all or nothing; a
  // failure names the file as `name` (form/file_commands.cpp).
  std::function<void(DataKind, const DataLines&, const std::string& name)> load;
  // Told of each file opened or saved (the window's recent files).
  std::function<void(const std::string& path)> fileUsed;
  // Where the recovery copies go; none in scripts and batch work.
  std::unique_ptr<RecoveryStore> recovery;
  // The house project open in the window, kept with the recovery copies; and the
  // one a restore brought back, for the window to open again.
  std::string project, restoredProject;
  // What each sheet's copy holds now, so an unchanged sheet is not written again.
  std::string copied[2];
  // A sheet with changes has no copy, because the store cannot be written (its
  // folder read-only, full or gone); the window says so, and so does the close.
  bool recoveryFailed = false;
};

// The sheets' names in the questions.
inline const char* SheetName(DataKind k) { return k == DataKind::Strip ? "布基礎" : "べた基礎"; }

}  // namespace fundolo

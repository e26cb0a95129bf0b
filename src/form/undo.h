#pragma once
// The undo history of each sheet: what the sheet was, as its data file holds it,
// before each change the user made (a typed field, a selector, a check box, a
// button that changes the sheet, New, Open, an applied proposal). Undo puts the
// sheet back as Open would read it; Redo takes the change again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "form/changes.h"
#include "form/form.h"

namespace fundolo {

struct UndoEntry {
  std::string what;                // "入力", "新規作成" ..., shown in the menu
  std::vector<std::string> lines;  // the sheet before (or, on the redo side, after)
  // The whole window then, put back exactly while the other sheet is still as it
  // was (its lines); otherwise the lines are read back.
  std::shared_ptr<const Form::Snapshot> window;
  std::vector<std::string> otherLines;
  // New and Open change the file a sheet belongs to; their entries take it back.
  std::optional<SheetRecord> record;
  std::string currentFileName;
};

struct UndoHistory {
  struct Sheet {
    std::vector<UndoEntry> undo, redo;
    // Typing into the same field again and again is one change.
    std::string typing;
  };
  Sheet strip, mat;
  Sheet& of(DataKind k) { return k == DataKind::Strip ? strip : mat; }
  const Sheet& of(DataKind k) const { return k == DataKind::Strip ? strip : mat; }
  // While a change is being recorded, the events it is made of are not.
  int recording = 0;
};

// The longest history kept per sheet; the oldest changes go first.
inline constexpr std::size_t kUndoDepth = 100;

}  // namespace fundolo

// The undo history of each sheet, kept as the sheet's data file before each
// change, and put back through the reader that Open uses.
#include "form/undo.h"

#include "form/file_state.h"
#include "form/form.h"

namespace fundolo {

namespace {

void Push(std::vector<UndoEntry>& stack, UndoEntry e) {
  stack.push_back(std::move(e));
  if (stack.size() > kUndoDepth) stack.erase(stack.begin());
}

}  // namespace

// Captures the state at the moment of the call, so it is taken before anything changes. The file
// record and name go in only with `fileChanges`; without them takeBack leaves the sheet's file
// alone.
UndoEntry Form::undoEntry(DataKind k, const std::string& what, bool fileChanges) const {
  const DataKind other = k == DataKind::Strip ? DataKind::Mat : DataKind::Strip;
  UndoEntry e{what, SheetLines(k), std::make_shared<const Snapshot>(snapshot()),
              SheetLines(other), std::nullopt, {}};
  if (fileChanges) {
    e.record = changes->of(k);
    e.currentFileName = fileState->currentFileName;
  }
  return e;
}

void Form::record(const std::string& what, const std::string& typing,
                  const std::function<void()>& change, bool fileChanges) {
  UndoHistory& h = *undoHistory;
  // A change run from inside another adds no entry of its own: the outer call compares the sheet
  // before and after the whole.
  if (h.recording > 0 || screen_ == Screen::Start) {
    change();
    return;
  }
  const DataKind k = shownKind();
  UndoEntry before = undoEntry(k, what, fileChanges);
  ++h.recording;
  try {
    change();
  } catch (...) {
    // Without this step a throwing change would leave the counter above 0 and later changes would
    // go unrecorded.
    --h.recording;
    throw;
  }
  --h.recording;
  UndoHistory::Sheet& s = h.of(k);
  const bool fileChanged = fileChanges && (changes->of(k).file != before.record->file ||
                                           fileState->currentFileName != before.currentFileName);
  // A change without effect keeps the redo list and the typing run alive.
  if (SheetLines(k) == before.lines && !fileChanged) return;
  // Typing on in the same field adds to the change already recorded.
  const bool same = !typing.empty() && typing == s.typing && !s.undo.empty();
  s.typing = typing;
  s.redo.clear();
  // In a typing run the earlier entry already holds the sheet before the first keystroke, so this
  // one is dropped: 1, 12, 120 typed in one field undo in one step. An empty `typing`, as recordAs
  // passes, never joins a run.
  if (!same) Push(s.undo, std::move(before));
}

void Form::recordAs(const std::string& what, const std::function<void()>& change,
                    bool fileChanges) {
  record(what, {}, change, fileChanges);
}

void Form::recordOpen(DataKind k, UndoEntry before) {
  UndoHistory::Sheet& s = undoHistory->of(k);
  // The earlier history goes, typing run included, so undo leads back to the sheet before the
  // opening and no further.
  s = UndoHistory::Sheet{};
  s.undo.push_back(std::move(before));
}

std::string Form::undoName() const {
  if (screen_ == Screen::Start) return {};
  const auto& s = undoHistory->of(shownKind()).undo;
  return s.empty() ? std::string() : s.back().what;
}

std::string Form::redoName() const {
  if (screen_ == Screen::Start) return {};
  const auto& s = undoHistory->of(shownKind()).redo;
  return s.empty() ? std::string() : s.back().what;
}

void Form::undo() { takeBack(false); }
void Form::redo() { takeBack(true); }

void Form::takeBack(bool redo) {
  if (screen_ == Screen::Start || !changes->load) return;
  const DataKind k = shownKind();
  UndoHistory::Sheet& s = undoHistory->of(k);
  std::vector<UndoEntry>& from = redo ? s.redo : s.undo;
  std::vector<UndoEntry>& to = redo ? s.undo : s.redo;
  if (from.empty()) return;
  UndoEntry e = std::move(from.back());
  from.pop_back();
  // Taken before anything is put back, for the opposite stack; it carries a file record exactly
  // when the entry being taken does.
  UndoEntry now = undoEntry(k, e.what, e.record.has_value());
  bool done = false;
  // The snapshot spans both sheets, so restoring it after the other sheet changed would revert
  // that sheet's edits too.
  if (e.window && SheetLines(k == DataKind::Strip ? DataKind::Mat : DataKind::Strip) == e.otherLines) {
    restore(*e.window);
    done = true;
  } else {
    ++undoHistory->recording;
    RunHandler(model, [&] {
      changes->load(k, DataLines{e.lines, e.lines.size()}, SheetName(k));
      done = true;
    });
    --undoHistory->recording;
  }
  if (!done) {
    // The error box is shown and the sheet is as it was; the change stays.
    from.push_back(std::move(e));
    return;
  }
  if (e.record) {
    changes->of(k) = *e.record;
    fileState->currentFileName = e.currentFileName;
  }
  // Typing after an undo or redo starts a new entry even in the same field.
  s.typing.clear();
  Push(to, std::move(now));
}

}  // namespace fundolo

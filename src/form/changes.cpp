// Unsaved changes: a sheet has them while its data file would differ from what it
// was when last opened, saved or made new (or while it holds a restored copy).
// The save question, the window title and the recovery copies follow from that.
#include "form/changes.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "files/mat_file.h"
#include "files/strip_file.h"
#include "files/text_file.h"
#include "form/file_state.h"
#include "form/form.h"
#include "form/recovery.h"
#include "listing/listing.h"
#include "platform/platform.h"

namespace fundolo {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out.append(l).push_back('\n');
  return out;
}

constexpr DataKind kBoth[] = {DataKind::Strip, DataKind::Mat};

void DropCopy(Changes& c, DataKind k) {
  if (!c.recovery) return;
  c.recovery->remove(k);
  c.copied[static_cast<int>(k)].clear();
}

}  // namespace

void Form::installChanges() { changes = std::make_shared<Changes>(); }

void Form::startChanges() {
  // Every window starts from the same design state, so its data files are made
  // once; batch work makes a window per file.
  static std::once_flag once;
  static std::string start[2];
  std::call_once(once, [this] {
    start[0] = Joined(SheetLines(DataKind::Strip));
    start[1] = Joined(SheetLines(DataKind::Mat));
  });
  changes->strip = SheetRecord{start[0], false, {}};
  changes->mat = SheetRecord{start[1], false, {}};
}

std::vector<std::string> Form::SheetLines(DataKind k) const {
  return k == DataKind::Strip ? StripFileLines(model, SaveCommand::Save) : MatFileLines(model);
}

bool Form::modified(DataKind k) const {
  const SheetRecord& r = changes->of(k);
  return r.restored || !r.saved || Joined(SheetLines(k)) != *r.saved ||
         ground(k == DataKind::Strip).modified();
}

DataKind Form::shownKind() const { return StripShown(model) ? DataKind::Strip : DataKind::Mat; }

std::string Form::windowTitle() const {
  if (screen_ == Screen::Start) return kProgramTitle;
  const DataKind k = shownKind();
  const std::string& file = changes->of(k).file;
  const std::string name =
      file.empty() ? std::string(kUntitled) : PathToUtf8(PathFromUtf8(file).filename());
  return (modified(k) ? "*" : "") + name + " - " + kProgramTitle;
}

void Form::sheetClean(DataKind k, const std::string& file) {
  SheetRecord& r = changes->of(k);
  r.saved = Joined(SheetLines(k));
  GroundSurvey& g = ground(k == DataKind::Strip);
  g.saved = g.mark();
  r.restored = false;
  if (!file.empty()) {
    r.file = file;
    if (changes->fileUsed) changes->fileUsed(file);
  }
  DropCopy(*changes, k);
}

namespace {

// The question for one sheet with changes: true to go on, false to stop, nullopt
// when the desktop has no one to ask.
std::optional<bool> AskOne(Form& f, DataKind k) {
  const SheetRecord& r = f.changes->of(k);
  std::string text = SheetName(k);
  if (!r.file.empty()) text += "「" + PathToUtf8(PathFromUtf8(r.file).filename()) + "」";
  text += "に保存されていない変更があります。保存しますか？";
  // Without a copy, what is not saved now is gone for good.
  if (f.changes->recoveryFailed) text += "\n(復元用のコピーを保存できていないため、保存しないと変更は失われます)";
  switch (f.model.messages->askSave(Message{text, MessageIcon::Question, ""})) {
    case SaveAnswer::Save:
      return f.changes->save && f.changes->save(k);
    case SaveAnswer::Discard:
      // What the user chose to drop is not offered again at the next start.
      DropCopy(*f.changes, k);
      return true;
    case SaveAnswer::Cancel:
      return false;
    case SaveAnswer::NotAsked:
      break;
  }
  return std::nullopt;
}

}  // namespace

bool Form::askToSave(DataKind k) {
  if (!modified(k)) return true;
  return AskOne(*this, k).value_or(true);
}

std::optional<bool> Form::askToSaveAll() {
  bool asked = false;
  for (DataKind k : kBoth) {
    if (!modified(k)) continue;
    const std::optional<bool> go = AskOne(*this, k);
    if (!go) return std::nullopt;  // a desktop that cannot ask never asks
    if (!*go) return false;
    asked = true;
  }
  if (!asked) return std::nullopt;
  return true;
}

bool Form::FormCloseQuery() { return askToSaveAll().value_or(true); }

void Form::keepRecoveryCopies(std::unique_ptr<RecoveryStore> store) {
  changes->recovery = std::move(store);
  if (changes->recovery && !changes->project.empty())
    changes->recovery->writeProject(changes->project);
  changes->copied[0].clear();
  changes->copied[1].clear();
}

void Form::updateRecoveryCopies() {
  RecoveryStore* store = changes->recovery.get();
  if (!store) return;
  if (!store->ok()) {
    changes->recoveryFailed = modified(DataKind::Strip) || modified(DataKind::Mat);
    return;
  }
  bool failed = false;
  for (DataKind k : kBoth) {
    std::string& copied = changes->copied[static_cast<int>(k)];
    if (!modified(k)) {
      if (!copied.empty() || store->has(k)) store->remove(k);
      copied.clear();
      continue;
    }
    const std::vector<std::string> lines = SheetLines(k);
    std::string now = Joined(lines) + changes->of(k).file;
    if (now == copied && store->has(k)) continue;
    if (store->write(k, lines, changes->of(k).file))
      copied = std::move(now);
    else
      failed = true;
  }
  changes->recoveryFailed = failed;
}

std::string RecoveryQuestion(const std::vector<RecoveryStore::Copy>& copies) {
  std::string text = "前回保存されずに終了した計算があります。復元しますか？";
  // Which sheets, of which files, from when: enough to tell an old copy from the
  // work of an hour ago.
  for (const RecoveryStore::Copy& c : copies) {
    text += "\n" + std::string(SheetName(c.kind));
    text += c.file.empty() ? std::string(" (ファイル名なし)")
                           : "「" + PathToUtf8(PathFromUtf8(c.file).filename()) + "」";
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(c.path, ec);
    if (ec) continue;
    const auto since = std::chrono::file_clock::to_sys(written);
    const std::tm t = platform::LocalTime(std::chrono::system_clock::to_time_t(since));
    char when[96];
    std::snprintf(when, sizeof when, " %04d/%02d/%02d %d:%02d のコピー", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
    text += when;
  }
  return text;
}

void Form::offerRecovery() {
  RecoveryStore* store = changes->recovery.get();
  if (!store || !store->ok()) return;
  const std::vector<RecoveryStore::Copy> copies = store->claimLeftovers();
  if (copies.empty()) return;
  if (!model.messages->confirm(Message{RecoveryQuestion(copies), MessageIcon::Question, ""})) {
    store->dropLeftovers();
    return;
  }
  changes->restoredProject = store->claimedProject();
  bool allRead = true;
  for (const RecoveryStore::Copy& c : copies) {
    bool read = false;
    RunHandler(model, [&] {
      const DataLines data =
          ReadDataFile(c.path, c.kind == DataKind::Strip ? kStripLineCount : kMatLineCount);
      if (changes->load) changes->load(c.kind, data, PathToUtf8(c.path.filename()));
      read = true;
    });
    if (!read) {
      // Its error box is shown and the sheet is as it was; the copy stays where
      // it is, and the user is told where.
      allRead = false;
      model.show(std::string(SheetName(c.kind)) + "の復元用のコピーは読めませんでした。コピーは " +
                     PathToUtf8(c.path) + " に残してあります",
                 MessageIcon::Error);
      continue;
    }
    // As Open of the sheet's own file would leave it, but still unsaved.
    SheetRecord& r = changes->of(c.kind);
    r.file = c.file;
    r.restored = true;
    if (!c.file.empty()) fileState->currentFileName = c.file;
  }
  // What was restored is this program's own from now on. A copy that could not
  // be read is kept for a later start (where it can be declined).
  if (allRead)
    store->dropLeftovers();
  else
    store->releaseLeftovers();
  updateRecoveryCopies();
}

void Form::projectOpened(const std::string& projectFile) {
  changes->project = projectFile;
  if (changes->recovery) changes->recovery->writeProject(projectFile);
}

void Form::finishRecovery() {
  if (changes->recovery) changes->recovery->finish();
}

}  // namespace fundolo

/*
 * Moves load tables between the two load dialogs and the companions of data files, and compares a
 * companion's total with the sheet's W. Saving writes the dialog's saved rows; the comparison
 * reads the companion from disk again and ignores the dialog's rows.
 */
#include "form/load_companion.h"

#include "files/data_file.h"
#include "files/text_file.h"
#include "form/file_state.h"
#include "loads/load_companion.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace {

void Write(Form& form, const std::string& dataFile, const LoadDialog& dialog) {
  if (dialog.savedLines().empty()) return;
  const auto companion = LoadCompanionPath(PathFromUtf8(dataFile), dialog.spec().kind);
  const LoadFileWritten w = WriteLoadFile(companion, dialog.savedLines());
  if (!w.ok()) form.model.show(w.error, MessageIcon::Error);
}

}  // namespace

void SaveLoadCompanion(Form& form, const std::string& dataFile, bool strip) {
  const LoadDialog& d = form.loadDialog(strip ? LoadKind::Strip : LoadKind::Mat);
  // A table that came from a companion is written on regardless; one from the working folder needs
  // the form's consent.
  if (!d.showsCompanion() && !form.companionFromWorkingFolder) return;
  Write(form, dataFile, d);
}

void OpenLoadCompanion(Form& form, const std::string& dataFile, bool strip) {
  LoadDialog& d = form.loadDialog(strip ? LoadKind::Strip : LoadKind::Mat);
  // Falling back here keeps the previous file's companion rows from staying in the dialog.
  if (!d.FillFromCompanion(LoadCompanionPath(PathFromUtf8(dataFile), d.spec().kind)))
    d.ReturnToWorkingFile();
}

std::string LoadMismatch(const Form& form) {
  if (!form.fileState || form.screen() == Screen::Start) return {};
  const std::string& name = form.fileState->currentFileName;
  if (name == kStripPlaceholder || name == kMatPlaceholder) return {};
  const DataKind kind = form.shownKind();
  // One current file name serves both sheets: with a strip file current and the mat sheet shown,
  // there is nothing to compare.
  if (KindByName(name) != kind) return {};
  const LoadDialog& d = form.loadDialog(kind == DataKind::Strip ? LoadKind::Strip : LoadKind::Mat);
  const LoadFileRead read = ReadLoadCompanion(PathFromUtf8(name), d.spec().kind);
  if (read.status != LoadFileRead::Status::Read) return {};
  const LoadTakeOff takeOff = TakeOffOf(read.lines);
  const std::string& w = form.model.text(d.spec().totalField);
  if (takeOff.total.empty() || !IsNumber(w) || !IsNumber(takeOff.total)) return {};
  // Compares values, not texts, so 198.7 and 198.70 agree.
  if (ParseNumber(w) == ParseNumber(takeOff.total)) return {};
  return "鉛直荷重Wと荷重拾いの合計が違います: " + w + " / " + takeOff.total + " kN";
}

}  // namespace fundolo

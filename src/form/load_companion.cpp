#include "form/load_companion.h"

#include "files/data_file.h"
#include "files/text_file.h"
#include "form/file_state.h"
#include "loads/load_companion.h"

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
  if (!d.showsCompanion() && !form.companionFromWorkingFolder) return;
  Write(form, dataFile, d);
}

void OpenLoadCompanion(Form& form, const std::string& dataFile, bool strip) {
  LoadDialog& d = form.loadDialog(strip ? LoadKind::Strip : LoadKind::Mat);
  if (!d.FillFromCompanion(LoadCompanionPath(PathFromUtf8(dataFile), d.spec().kind)))
    d.ReturnToWorkingFile();
}

}  // namespace fundolo

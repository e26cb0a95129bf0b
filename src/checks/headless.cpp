/*
 * Drives a form through its own commands and tells failure from success by the message boxes its
 * desk has gathered. That box list is the shared state: OpenFile empties it before the Open action
 * and reads all that follows, while RunSteps looks only at what each press adds. The step buttons
 * are picked by the screen the form shows, so a window made from a path goes through OpenFile
 * before RunSteps, whereas one from CopyOf shows its original's sheet.
 */
#include "checks/headless.h"

#include <filesystem>

#include "files/text_file.h"
#include "mat/mat_names.h"
#include "strip/strip_names.h"

namespace fundolo {

HeadlessForm::HeadlessForm(const std::string& path) : desk(path), form(desk, desk) {}

std::unique_ptr<HeadlessForm> CopyOf(const Form& original) {
  auto w = std::make_unique<HeadlessForm>();
  w->form.adoptSheetOf(original);
  return w;
}

std::optional<std::string> DataFileProblem(const std::string& path) {
  const std::filesystem::path file = PathFromUtf8(path);
  std::error_code ec;
  // With the error code passed in, a path that does not exist counts as no folder and throws
  // nothing; it is left to the Open action to report.
  if (std::filesystem::is_directory(file, ec)) return std::string("ファイルではなくフォルダーです");
  std::string ext = PathToUtf8(file.extension());
  // Lowers ASCII letters only, so ".NUK" passes whatever the locale.
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (ext != ".nuk" && ext != ".bek")
    return std::string("拡張子が .nuk (布基礎) でも .bek (べた基礎) でもありません");
  return std::nullopt;
}

std::optional<std::string> OpenFile(HeadlessForm& w) {
  if (auto problem = DataFileProblem(w.desk.path())) return problem;
  w.form.FormCreate();
  // A load file that cannot be read is reported by the window's creation; it is
  // no matter of the data file.
  w.desk.boxes.clear();
  w.form.runAction("OpenAction");
  if (!w.desk.boxes.empty()) return BoxTexts(w.desk.boxes);
  if (w.form.screen() == Screen::Start) return std::string("ファイルを開けません");
  return std::nullopt;
}

const std::vector<Step>& StepsOf(Screen sheet) {
  static const std::vector<Step> strip = {{strip_names::kContactPressureStepButton, 1},
                                          {strip_names::kFootingStepButton, 2},
                                          {strip_names::kBeamStepButton, 3}};
  static const std::vector<Step> mat = {{mat_names::kContactPressureStepButton, 1},
                                        {mat_names::kSlabStepButton, 2},
                                        {mat_names::kBeamStepButton, 3}};
  static const std::vector<Step> none;
  // On a screen without a sheet the list is empty, so RunSteps presses nothing and still reports
  // failedStep 0.
  return sheet == Screen::Strip ? strip : sheet == Screen::Mat ? mat : none;
}

StepsRun RunSteps(HeadlessForm& w, int last) {
  StepsRun run;
  for (const Step& s : StepsOf(w.form.screen())) {
    if (s.number > last) break;
    // Boxes from earlier presses stay in the list, so growth is what marks a failure: with 2
    // before and 3 after, only the third goes into run.boxes.
    const std::size_t before = w.desk.boxes.size();
    w.form.click(s.button);
    if (w.desk.boxes.size() > before) {
      run.failedStep = s.number;
      run.failedCaption = w.form.model.text(s.button);
      run.boxes.assign(w.desk.boxes.begin() + static_cast<std::ptrdiff_t>(before),
                       w.desk.boxes.end());
      break;
    }
  }
  return run;
}

const char* SheetName(Screen sheet) {
  return sheet == Screen::Strip ? "布基礎" : sheet == Screen::Mat ? "べた基礎" : "";
}

std::string BoxTexts(const std::vector<Message>& boxes) {
  std::string out;
  for (const Message& m : boxes) {
    if (!out.empty()) out += " / ";
    out += m.text;
  }
  return out;
}

}  // namespace fundolo

// What reaches fundolo-cli and the window from outside besides the data files: a
// whole script, the folder of recovery copies, the load table beside a data file,
// and the arguments of the batch commands.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/script.h"
#include "files/utf8.h"
#include "form/form.h"
#include "form/recovery.h"
#include "fuzz_bodies.h"
#include "loads/load_companion.h"
#include "sheet/form_names.h"

namespace fundolo::fuzz {

namespace {

namespace fs = std::filesystem;

// The bodies work in a folder of their own: whatever an input names (a file to
// save, a PDF) lands there and nowhere else. The current folder is given back.
class InWorkFolder {
 public:
  explicit InWorkFolder(const char* name) : was_(fs::current_path()) {
    const fs::path dir = WorkDirectory() / name;
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  ~InWorkFolder() {
    std::error_code ec;
    fs::current_path(was_, ec);
  }
  InWorkFolder(const InWorkFolder&) = delete;
  InWorkFolder& operator=(const InWorkFolder&) = delete;

 private:
  fs::path was_;
};

// A name or path an input gives, kept only when it stays in the work folder.
bool StaysHere(std::string_view text) {
  return text.find('/') == std::string_view::npos && text.find('\\') == std::string_view::npos &&
         text.find("..") == std::string_view::npos && text.find(':') == std::string_view::npos;
}

std::vector<std::string> Split(std::string_view input, char at, std::size_t most) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= input.size() && out.size() < most) {
    const std::size_t end = std::min(input.find(at, start), input.size());
    out.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

void RequireUtf8(const std::string& text, const char* what) {
  Require(IsValidUtf8(text), std::string(what) + " is not UTF-8: " + EscapeInvalidUtf8(text));
}

// A desktop that says yes to every question (a recovery is restored) and keeps the boxes.
class YesDesk : public MessageSink, public Platform {
 public:
  std::vector<Message> boxes;
  void show(const Message& m) override { boxes.push_back(m); }
  bool confirm(const Message& m) override {
    boxes.push_back(m);
    return true;
  }
  std::string askOpenFile(const FileDialogRequest&) override { return {}; }
  std::string askSaveFile(const FileDialogRequest&) override { return {}; }
  void openDocument(const std::string&) override {}
  void copyPicture(const Drawing&) override {}
  void closeWindow() override {}
};

}  // namespace

void ScriptBody(std::string_view input) {
  InWorkFolder here("script");
  // The first byte chooses the encoding the lines are read in, as --encoding does.
  const bool cp932 = !input.empty() && (static_cast<unsigned char>(input[0]) & 1);
  std::string script;
  for (const std::string& line : Split(input.substr(input.empty() ? 0 : 1), '\n', 64)) {
    // Painting (print, report) starts Qt; it is fuzzed through the report's own tests.
    if (!StaysHere(line) || line.rfind("print", 0) == 0 || line.rfind("report", 0) == 0) continue;
    script += line + "\n";
  }
  std::istringstream in(script);
  std::ostringstream out, err;
  int status;
  {
    ScriptRunner runner(out, err);
    if (cp932) runner.setEncoding(ScriptRunner::Encoding::Cp932);
    status = runner.run(in);
  }
  Require(status == 0 || status == 2, "script status " + std::to_string(status));
  Require(status == 0 || !err.str().empty(), "a script stopped without saying why");
  // Every line read in either encoding reaches the commands as UTF-8, and what
  // they print is too.
  RequireUtf8(out.str(), "the script's output");
}

void RecoveryBody(std::string_view input) {
  InWorkFolder here("recovery");
  // NAME \0 CONTENT \0 NAME \0 CONTENT ...: the folder a crashed program left.
  const fs::path folder = fs::current_path() / "copies";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  const std::vector<std::string> parts = Split(input, '\0', 16);
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty() || !StaysHere(parts[i]) || parts[i] == ".") continue;
    std::ofstream(folder / parts[i], std::ios::binary) << parts[i + 1];
  }
  YesDesk desk;
  Form form(desk, desk);
  form.FormCreate();
  form.keepRecoveryCopies(std::make_unique<RecoveryStore>(folder));
  form.offerRecovery();
  // Whatever was restored, the window goes on: both sheets open and step.
  for (const char* sheet : {form_names::kStripSheetButton, form_names::kMatSheetButton}) {
    form.click(sheet);
    form.runAction("RecalcAllAction");
  }
  for (const Message& m : desk.boxes) RequireUtf8(m.text, "a box");
}

void CompanionBody(std::string_view input) {
  InWorkFolder here("companion");
  const LoadKind kind = !input.empty() && (input[0] & 1) ? LoadKind::Mat : LoadKind::Strip;
  const fs::path data = kind == LoadKind::Strip ? "plan.nuk" : "plan.bek";
  std::ofstream(LoadCompanionPath(data, kind), std::ios::binary)
      << input.substr(input.empty() ? 0 : 1);
  const LoadFileRead read = ReadLoadCompanion(data, kind);
  Require(read.status != LoadFileRead::Status::Missing, "the companion written was not found");
  if (read.status == LoadFileRead::Status::Unreadable) {
    Require(!read.error.empty(), "an unreadable companion without a reason");
    return;
  }
  Require(read.lines.size() <= kMaxLoadRows, "more rows than the bound");
  const LoadTakeOff t = TakeOffOf(read.lines);
  // An empty file gives the table's empty design rows.
  Require(t.rows.size() ==
              (read.lines.empty() ? static_cast<std::size_t>(kLoadDesignRows) : read.lines.size()),
          "take-off rows other than the lines");
  for (const LoadTakeOffRow& r : t.rows) {
    RequireUtf8(r.position + r.unitWeight + r.area + r.product, "a take-off row");
    Require(
        r.product.find("inf") == std::string::npos && r.product.find("nan") == std::string::npos,
        "a product that is no number: " + r.product);
  }
  Require(t.total.find("inf") == std::string::npos && t.total.find("nan") == std::string::npos,
          "a total that is no number: " + t.total);
}

void ArgumentsBody(std::string_view input) {
  // A fresh folder for each input: what the command writes (recalc -o NAME,
  // suggest's --out-dir) goes with it.
  std::error_code ec;
  fs::remove_all(WorkDirectory() / "arguments", ec);
  InWorkFolder here("arguments");
  // A data file for the arguments to name, which does not open.
  std::ofstream("bad.nuk", std::ios::binary) << "x\r\n";
  using Command = int (*)(std::vector<std::string>, std::ostream&, std::ostream&);
  static const Command commands[] = {batch::RunCheckCommand, batch::RunListingCommand,
                                     batch::RunRecalcCommand, batch::RunSuggestCommand};
  const Command run =
      commands[input.empty() ? 0 : static_cast<unsigned char>(input[0]) % std::size(commands)];
  std::vector<std::string> args;
  for (const std::string& a : Split(input.substr(input.empty() ? 0 : 1), '\n', 24))
    if (StaysHere(a)) args.push_back(a);
  std::ostringstream out, err;
  const int status = run(args, out, err);
  Require(status >= 0 && status <= 3, "status " + std::to_string(status));
  Require(status != 2 || !err.str().empty(), "exit 2 without a reason");
}

}  // namespace fundolo::fuzz

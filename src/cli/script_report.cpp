// Script commands for the report, and the batch report command.
#include "cli/script_report.h"

#include <QGuiApplication>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "checks/staleness.h"
#include "cli/batch_runner.h"
#include "cli/script.h"
#include "paint/report_page.h"

namespace fundolo {

namespace fs = std::filesystem;
using nlohmann::json;

bool EnsurePaintApplication() {
  if (QCoreApplication* app = QCoreApplication::instance())
    return qobject_cast<QGuiApplication*>(app) != nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fundolo-cli";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends: tearing Qt down among the static destructors
  // is riskier than leaving it.
  new QGuiApplication(argc, argv);
  return true;
}

json ReportJson(const ReportJob& job) {
  json params = json::array();
  for (const auto& [name, text] : job.params) params.push_back({name, text});
  return {{"report", job.report}, {"pages", job.pageCount()}, {"params", params}};
}

void ScriptRunner::runReport(const ReportJob& job) {
  if (reportSink_) {
    reportSink_(job);
    return;
  }
  out_ << ReportJson(job).dump() << "\n";
}

void ScriptRunner::addReportCommands() {
  // The print command as the menu runs it, its report printed as a JSON line.
  commands["report"] = [this](const std::string& rest, int n) {
    if (!rest.empty()) return fail(n, "usage: report");
    form_->runAction("PrintAction");
    return true;
  };
  // The print command with the report written to a PDF file.
  commands["print"] = [this](const std::string& rest, int n) {
    if (rest.empty()) return fail(n, "usage: print PATH");
    std::string error;
    reportSink_ = [&](const ReportJob& job) {
      if (!EnsurePaintApplication()) {
        error = "no graphical application";
        return;
      }
      QString why;
      if (!paint::WriteReportPdf({&job}, QString::fromStdString(rest), &why)) {
        error = why.toStdString();
        return;
      }
      out_ << json{{"print", rest}, {"report", job.report}, {"pages", job.pageCount()}}.dump()
           << "\n";
    };
    form_->runAction("PrintAction");
    reportSink_ = nullptr;
    if (!error.empty()) return fail(n, "cannot write " + rest + ": " + error);
    return true;
  };
}

namespace {

const char* kReportUsage = "使い方: fundolo-cli report FILE... (-o OUT.pdf | --out-dir DIR)\n";

// The desktop of one batch file: the open dialog answers with the file, the
// boxes are kept, the report is taken instead of shown.
class FileDesk : public MessageSink, public Platform {
 public:
  explicit FileDesk(std::string path) : path_(std::move(path)) {}
  std::vector<Message> boxes;
  std::optional<ReportJob> job;

  void show(const Message& m) override { boxes.push_back(m); }
  bool confirm(const Message& m) override {
    boxes.push_back(m);
    return false;
  }
  std::string askOpenFile(const FileDialogRequest&) override { return path_; }
  void openDocument(const std::string&) override {}
  void copyPicture(const Drawing&) override {}
  void closeWindow() override {}
  void runReport(const ReportJob& j) override { job = j; }

 private:
  std::string path_;
};

// Opens the file in a main window of its own, as the open command does (the
// figures are drawn from the file's texts), and prints. An error box while
// opening, or a sheet that did not open, fails the file.
std::optional<ReportJob> ReportOfFile(const std::string& file, std::ostream& err) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    err << "fundolo-cli: " << file << " が見つかりません\n";
    return std::nullopt;
  }
  FileDesk desk(file);
  Form form(desk, desk);
  form.FormCreate();
  form.runAction("OpenAction");
  bool failed = false;
  for (const Message& m : desk.boxes) {
    err << "fundolo-cli: " << file << ": " << m.text << "\n";
    failed = failed || m.icon == MessageIcon::Error;
  }
  if (failed) return std::nullopt;
  if (form.screen() == Screen::Start) {
    err << "fundolo-cli: " << file << " を開けません\n";
    return std::nullopt;
  }
  // Printed as saved, as the command always has; a stale file is said so.
  if (const std::vector<int> stale = StaleSteps(form); !stale.empty())
    err << "fundolo-cli: " << file << ": 警告: " << StaleStatusLine(stale) << "\n";
  form.runAction("PrintAction");
  if (!desk.job) err << "fundolo-cli: " << file << " の計算書を作れません\n";
  return std::move(desk.job);
}

// DIR/NAME.pdf, with "-2", "-3" ... after a name already given in this run.
std::string OutputFor(const fs::path& dir, const std::string& file, std::set<std::string>& used) {
  const std::string stem = fs::path(file).stem().string();
  std::string out = (dir / (stem + ".pdf")).string();
  for (int i = 2; used.count(out); ++i)
    out = (dir / (stem + "-" + std::to_string(i) + ".pdf")).string();
  used.insert(out);
  return out;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  std::vector<std::string> args = arguments;
  batch::RunOptions run;
  if (!batch::TakeRunOptions(args, run, err)) return 2;
  run.results = &out;
  std::vector<std::string> files;
  std::string outFile, outDir;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--out-dir") {
      if (i + 1 == args.size() || !outFile.empty() || !outDir.empty()) {
        err << kReportUsage;
        return 2;
      }
      (a == "-o" ? outFile : outDir) = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kReportUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty() || (outFile.empty() && outDir.empty())) {
    err << kReportUsage;
    return 2;
  }

  // The files are opened and their reports prepared on the batch threads; painting
  // stays on this one, which owns the application. Qt sets the process locale when
  // it starts, so it starts before the threads do.
  const bool canPaint = EnsurePaintApplication();
  int status = 0;
  std::vector<std::optional<ReportJob>> prepared(files.size());
  std::vector<std::string> messages(files.size());
  std::vector<std::pair<std::string, ReportJob>> jobs;  // for -o, in input order
  std::set<std::string> used;
  bool dirMade = false;

  auto written = [&](const std::string& file, const ReportJob& job, const std::string& pdf) {
    out << json{{"file", file}, {"report", job.report}, {"pages", job.pageCount()}, {"pdf", pdf}}
               .dump()
        << "\n";
  };
  auto work = [&](std::size_t i) {
    std::ostringstream e;
    prepared[i] = ReportOfFile(files[i], e);
    messages[i] = e.str();
  };
  auto deliver = [&](std::size_t i, const std::string& failure) {
    err << messages[i];
    if (!failure.empty()) err << "fundolo-cli: " << files[i] << ": " << failure << "\n";
    std::optional<ReportJob> job = std::move(prepared[i]);
    if (!job) {
      status = 1;
      return;
    }
    if (!outFile.empty() || !canPaint) {
      jobs.emplace_back(files[i], std::move(*job));
      return;
    }
    if (!dirMade) {
      std::error_code ec;
      fs::create_directories(outDir, ec);
      dirMade = true;
    }
    const std::string pdf = OutputFor(outDir, files[i], used);
    QString why;
    if (paint::WriteReportPdf({&*job}, QString::fromStdString(pdf), &why)) {
      written(files[i], *job, pdf);
    } else {
      err << "fundolo-cli: " << pdf << " を書き込めません: " << why.toStdString() << "\n";
      status = 1;
    }
  };
  batch::RunInOrder(files.size(), run, work, deliver);

  if (!canPaint) {
    if (jobs.empty()) return 1;
    err << "fundolo-cli: 描画できません\n";
    return 1;
  }
  if (!outFile.empty()) {
    if (jobs.empty()) return 1;
    std::vector<const ReportJob*> all;
    for (const auto& [f, job] : jobs) all.push_back(&job);
    QString why;
    if (!paint::WriteReportPdf(all, QString::fromStdString(outFile), &why)) {
      err << "fundolo-cli: " << outFile << " を書き込めません: " << why.toStdString() << "\n";
      return 1;
    }
    for (const auto& [f, job] : jobs) written(f, job, outFile);
  }
  return status;
}

}  // namespace fundolo

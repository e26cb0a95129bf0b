// The report painted: the script command `print` (a PDF file) and the batch command
// `fundolo-cli report`. These need QtGui and are left out of a build without it.
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>

#include "checks/headless.h"
#include "form/load_companion.h"
#include "checks/staleness.h"
#include "cli/batch_file.h"
#include "cli/batch_runner.h"
#include "cli/json_text.h"
#include "cli/script.h"
#include "cli/script_report.h"
#include "files/text_file.h"
#include "files/utf8.h"
#include "paint/report_page.h"

namespace fundolo {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Qt's own notes ("QStandardPaths: XDG_RUNTIME_DIR not set ...", font warnings) are
// no business of a command's user and would mix with its messages on standard
// error; only what stops Qt is shown.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  const QByteArray bytes = text.toUtf8();
  std::fprintf(stderr, "fundolo-cli: Qt: %s\n", bytes.constData());
}

}  // namespace

bool WritePdfFile(const std::string& path,
                  const std::function<bool(const QString&, QString*)>& write, std::string& why) {
  QString reason;
  const auto written = [&](const std::string& to) {
    const bool ok = write(QString::fromStdString(to), &reason);
    why = reason.toStdString();
    return ok;
  };
  if (IsValidUtf8(path)) return written(path);
  const fs::path target = PathFromUtf8(path);
  fs::path dir = target.parent_path();
  if (!IsValidUtf8(PathToUtf8(dir))) dir = ".";
  std::random_device seed;
  const fs::path temp =
      dir / PathFromUtf8(".fundolo-" + std::to_string(seed() % 1000000) + ".pdf.tmp");
  if (!written(PathToUtf8(temp))) return false;
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    // Another file system (the current folder): copied, then the temporary removed.
    std::error_code copyError;
    fs::copy_file(temp, target, fs::copy_options::overwrite_existing, copyError);
    if (copyError)
      ec = copyError;
    else
      ec.clear();
  }
  std::error_code ignored;
  fs::remove(temp, ignored);
  if (ec) why = ErrorReasonText(ec);
  return !ec;
}

bool EnsurePaintApplication() {
  if (QCoreApplication* app = QCoreApplication::instance())
    return qobject_cast<QGuiApplication*>(app) != nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  static int argc = 1;
  static char name[] = "fundolo-cli";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends: tearing Qt down among the static destructors
  // is riskier than leaving it.
  new QGuiApplication(argc, argv);
  return true;
}

void ScriptRunner::addPrintCommands() {
  // The print command with the report written to a PDF file.
  commands["print"] = [this](const std::string& rest, int n) {
    if (rest.empty()) return fail(n, "使い方: print PATH");
    std::string error;
    reportSink_ = [&](const ReportJob& job) {
      if (!EnsurePaintApplication()) {
        error = "描画できません";
        return;
      }
      if (!WritePdfFile(
              rest,
              [&](const QString& to, QString* why) {
                return paint::WriteReportPdf({&job}, to, why);
              },
              error))
        return;
      out_ << JsonText(json{{"print", rest}, {"report", job.report}, {"pages", job.pageCount()}})
           << "\n";
    };
    form_->runAction("PrintAction");
    reportSink_ = nullptr;
    if (!error.empty()) return fail(n, rest + " を書き込めません: " + error);
    return true;
  };
}

namespace {

const char* kReportUsage = "使い方: fundolo-cli report FILE... (-o OUT.pdf | --out-dir DIR)\n";

// Opens the file in a main window of its own, as the open command does (the
// figures are drawn from the file's texts), and prints. Not OpenFile: every box
// of the window's creation and of Open is passed on, and only an error box, or a
// sheet that did not open, fails the file.
std::optional<ReportJob> ReportOfFile(const std::string& file, std::ostream& err,
                                      std::string& title) {
  if (auto problem = batch::DataFileProblem(file)) {
    err << "fundolo-cli: " << file << ": " << *problem << "\n";
    return std::nullopt;
  }
  std::error_code ec;
  if (!fs::is_regular_file(PathFromUtf8(file), ec)) {
    err << "fundolo-cli: " << file << " が見つかりません\n";
    return std::nullopt;
  }
  HeadlessForm w(file);
  HeadlessDesk& desk = w.desk;
  Form& form = w.form;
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
  if (const std::string stale = StaleStatusLine(form); !stale.empty())
    err << "fundolo-cli: " << file << ": 警告: " << stale << "\n";
  // The PDF's title: the sheet's title, else the file's name.
  title = SheetTitle(form.model, form.screen());
  if (title.find_first_not_of(' ') == std::string::npos)
    title = PathToUtf8(PathFromUtf8(file).filename());
  form.runAction("PrintAction");
  if (!desk.job) err << "fundolo-cli: " << file << " の計算書を作れません\n";
  // Every page of a stale file says so in red.
  if (desk.job) desk.job->staleLine = StalePageLine(StaleSteps(form));
  if (desk.job) desk.job->loadMismatch = LoadMismatch(form);
  if (desk.job && !desk.job->loadMismatch.empty())
    err << "fundolo-cli: " << file << ": 警告: " << desk.job->loadMismatch << "\n";
  return std::move(desk.job);
}

// A name without an extension gets ".pdf", as Save As gives a data file its own.
std::string WithPdfExtension(const std::string& path) {
  const std::string name = PathToUtf8(PathFromUtf8(path).filename());
  if (name.empty() || name.find('.') != std::string::npos) return path;
  return path + ".pdf";
}

// Makes the folder a PDF goes into, as --out-dir makes its own; false, with the
// reason written, when it cannot be made.
bool MakeFolderOf(const std::string& pdf, std::ostream& err) {
  const fs::path folder = PathFromUtf8(pdf).parent_path();
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (!ec) return true;
  err << "fundolo-cli: フォルダー \"" << PathToUtf8(folder) << "\" を作成できません。"
      << (fs::exists(folder) ? "同じ名前のファイルがあります" : ErrorReasonText(ec)) << "\n";
  return false;
}

// DIR/NAME.pdf, with "-2", "-3" ... after a name already given in this run.
std::string OutputFor(const fs::path& dir, const std::string& file, std::set<std::string>& used) {
  const std::string stem = PathToUtf8(PathFromUtf8(file).stem());
  std::string out = PathToUtf8(dir / PathFromUtf8(stem + ".pdf"));
  for (int i = 2; used.count(out); ++i)
    out = PathToUtf8(dir / PathFromUtf8(stem + "-" + std::to_string(i) + ".pdf"));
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
      if (i + 1 == args.size()) {
        err << "fundolo-cli: " << a << " のあとに出力先がありません\n" << kReportUsage;
        return 2;
      }
      if (!outFile.empty() || !outDir.empty()) {
        err << "fundolo-cli: 出力先 (-o か --out-dir) は一つだけ指定できます\n" << kReportUsage;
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
  if (files.empty()) {
    err << "fundolo-cli: 計算書にする .nuk か .bek のファイルを指定してください\n" << kReportUsage;
    return 2;
  }
  if (outFile.empty() && outDir.empty()) {
    err << "fundolo-cli: 出力先を -o OUT.pdf (一つの PDF) か --out-dir DIR (ファイルごとの PDF) で"
           "指定してください\n"
        << kReportUsage;
    return 2;
  }
  if (!outFile.empty()) outFile = WithPdfExtension(outFile);

  // The files are opened and their reports prepared on the batch threads; painting
  // stays on this one, which owns the application. Qt sets the process locale when
  // it starts, so it starts before the threads do.
  const bool canPaint = EnsurePaintApplication();
  int status = 0;
  std::vector<std::optional<ReportJob>> prepared(files.size());
  std::vector<std::string> messages(files.size());
  std::vector<std::string> titles(files.size());
  std::vector<std::pair<std::string, ReportJob>> jobs;  // for -o, in input order
  std::string firstTitle;
  std::set<std::string> used;
  bool dirMade = false;

  auto written = [&](const std::string& file, const ReportJob& job, const std::string& pdf) {
    out << JsonText(json{
               {"file", file}, {"report", job.report}, {"pages", job.pageCount()}, {"pdf", pdf}})
        << "\n";
  };
  auto work = [&](std::size_t i) {
    std::ostringstream e;
    prepared[i] = ReportOfFile(files[i], e, titles[i]);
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
    // Written, with its pages marked, but not as a success.
    if (!job->staleLine.empty()) status = std::max(status, 1);
    if (!outFile.empty() || !canPaint) {
      if (jobs.empty()) firstTitle = titles[i];
      jobs.emplace_back(files[i], std::move(*job));
      return;
    }
    if (!dirMade) {
      std::error_code ec;
      fs::create_directories(PathFromUtf8(outDir), ec);
      dirMade = true;
    }
    const std::string pdf = OutputFor(PathFromUtf8(outDir), files[i], used);
    std::string why;
    if (WritePdfFile(
            pdf,
            [&](const QString& to, QString* reason) {
              return paint::WriteReportPdf({&*job}, to, reason, QString::fromStdString(titles[i]));
            },
            why)) {
      written(files[i], *job, pdf);
    } else {
      err << "fundolo-cli: " << pdf << " を書き込めません: " << why << "\n";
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
    if (!MakeFolderOf(outFile, err)) return 1;
    std::string why;
    // One report is titled as its sheet; several as the file they go to.
    const std::string title = jobs.size() == 1 ? firstTitle : fs::path(outFile).stem().string();
    if (!WritePdfFile(
            outFile,
            [&](const QString& to, QString* reason) {
              return paint::WriteReportPdf(all, to, reason, QString::fromStdString(title));
            },
            why)) {
      err << "fundolo-cli: " << outFile << " を書き込めません: " << why << "\n";
      return 1;
    }
    for (const auto& [f, job] : jobs) written(f, job, outFile);
  }
  return status;
}

}  // namespace fundolo

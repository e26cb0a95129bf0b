#pragma once
// The report from the command line: the script commands `report` and `print`, and
// the batch command `fundolo-cli report FILE... -o OUT.pdf | --out-dir DIR`.
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/print_job.h"

class QString;

namespace fundolo {

// Painting needs a QGuiApplication; the commands that paint create one on first
// use, on the offscreen platform when there is no display. False when the
// process already runs a core application that cannot paint.
bool EnsurePaintApplication();

// Writes a PDF to the file path names (its bytes as the system takes them), with
// write, which writes to a file named by a Qt text. Qt cannot name a file whose
// name is not UTF-8 (it would write one with U+FFFD in its place): such a PDF is
// written under a temporary name in the same folder (or in the current folder
// when that folder's own name is not UTF-8) and then moved to its name. False,
// with why set, when it could not be written.
bool WritePdfFile(const std::string& path,
                  const std::function<bool(const QString& qtPath, QString* why)>& write,
                  std::string& why);

// {"report": NAME, "pages": N, "params": [[name, text], ...]} in the order set, k1 last.
nlohmann::json ReportJson(const ReportJob& job);

// fundolo-cli report FILE... (-o OUT.pdf | --out-dir DIR): opens each file as the
// open command does and writes its report. 0 when every report was written, 1
// when a file or a PDF failed, 2 for a usage error.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace fundolo

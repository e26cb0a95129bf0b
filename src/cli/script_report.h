#pragma once
// The report from the command line: the script commands `report` and `print`, and
// the batch command `fundolo-cli report FILE... -o OUT.pdf | --out-dir DIR`.
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/print_job.h"

namespace fundolo {

// Painting needs a QGuiApplication; the commands that paint create one on first
// use, on the offscreen platform when there is no display. False when the
// process already runs a core application that cannot paint.
bool EnsurePaintApplication();

// {"report": NAME, "pages": N, "params": [[name, text], ...]} in the order set, k1 last.
nlohmann::json ReportJson(const ReportJob& job);

// fundolo-cli report FILE... (-o OUT.pdf | --out-dir DIR): opens each file as the
// open command does and writes its report. 0 when every report was written, 1
// when a file or a PDF failed, 2 for a usage error.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace fundolo

// fundolo-cli: the sheets without a window.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_project.h"
#ifndef FUNDOLO_NO_PRINTING
#include "cli/batch_book.h"
#endif
#include "cli/script.h"
#include "cli/script_report.h"
#include "fundolo_version.h"
#include "files/text_file.h"
#include "platform/platform.h"
#include "sheet/clock.h"

namespace {

bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }

int RunScript(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << fundolo::batch::UsageText();
    return 2;
  }
  const std::string& path = args[0];
  fundolo::ScriptRunner runner(std::cout, std::cerr);
  if (path == "-") return runner.run(std::cin);
  // A folder opens as a stream that reads nothing, which would pass for an empty script.
  std::error_code ec;
  if (std::filesystem::is_directory(fundolo::PathFromUtf8(path), ec)) {
    std::cerr << "fundolo-cli: " << path << " はファイルではなくフォルダーです\n";
    return 2;
  }
  std::ifstream in(fundolo::PathFromUtf8(path), std::ios::binary);
  if (!in) {
    std::cerr << "fundolo-cli: " << path << " を開けません\n";
    return 2;
  }
  return runner.run(in);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  fundolo::platform::SetUpStandardStreams();
  const std::vector<std::string> all = fundolo::platform::Arguments(argc, argv);
  if (const auto problem = fundolo::Clock::SourceDateEpochProblem())
    std::cerr << "fundolo-cli: " << *problem << "\n";
  if (all.empty() || IsHelp(all[0])) {
    std::cout << fundolo::batch::UsageText();
    return all.empty() ? 2 : 0;
  }
  const std::string command = all[0];
  if (command == "--version" || command == "-v") {
    std::cout << "fundolo-cli " FUNDOLO_VERSION "\n";
    return 0;
  }
  const std::vector<std::string> args(all.begin() + 1, all.end());
  if (const char* help = fundolo::batch::CommandHelp(command)) {
    // A request for help wins over whatever else the line holds.
    for (const std::string& a : args)
      if (IsHelp(a)) {
        std::cout << help;
        return 0;
      }
  }
  if (command == "script") return RunScript(args);
  if (command == "listing") return fundolo::batch::RunListingCommand(args, std::cout, std::cerr);
#ifdef FUNDOLO_NO_PRINTING
  if (command == "report" || command == "book") {
    std::cerr << "fundolo-cli: " << command
              << " はこの版にはありません (PDF を書くには Qt の入った版が要ります)\n";
    return 2;
  }
#else
  if (command == "report") return fundolo::RunReportCommand(args, std::cout, std::cerr);
  if (command == "book") return fundolo::batch::RunBookCommand(args, std::cout, std::cerr);
#endif
  if (command == "recalc") return fundolo::batch::RunRecalcCommand(args, std::cout, std::cerr);
  if (command == "check") return fundolo::batch::RunCheckCommand(args, std::cout, std::cerr);
  if (command == "sws") return fundolo::batch::RunSwsCommand(args, std::cout, std::cerr);
  if (command == "project") return fundolo::batch::RunProjectCommand(args, std::cout, std::cerr);
  if (command == "suggest")
    return fundolo::batch::RunSuggestCommand(args, std::cout, std::cerr);
  std::cerr << "fundolo-cli: 不明なコマンド '" << command << "'\n" << fundolo::batch::UsageText();
  return 2;
}

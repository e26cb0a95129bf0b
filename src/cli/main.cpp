// fundolo-cli: the sheets without a window.
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_project.h"
#ifndef FUNDOLO_NO_PRINTING
#include "cli/batch_book.h"
#endif
#include "cli/script.h"
#include "cli/script_report.h"
#include "files/text_file.h"
#include "files/utf8.h"
#include "fundolo_version.h"
#include "platform/error_text.h"
#include "platform/platform.h"
#include "sheet/clock.h"

namespace {

bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }

// Standard output through the C library's stdout, with the first failing write
// kept: a full disk or a closed file is then reported, with the system's reason,
// instead of the program ending as if all had been written.
class CheckedStdout : public std::streambuf {
 public:
  CheckedStdout() { setp(buffer_, buffer_ + sizeof buffer_); }
  ~CheckedStdout() override { sync(); }
  // The reason of the first failed write, or an empty code.
  std::error_code error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return drain() && Flush() ? 0 : -1; }

 private:
  bool drain() {
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + sizeof buffer_);
    if (error_) return false;
    errno = 0;
    if (n && std::fwrite(buffer_, 1, n, stdout) != n) return fail();
    return true;
  }
  bool Flush() {
    if (error_) return false;
    errno = 0;
    return std::fflush(stdout) == 0 || fail();
  }
  bool fail() {
    error_ = std::error_code(errno ? errno : EIO, std::generic_category());
    return false;
  }
  char buffer_[1 << 16];
  std::error_code error_;
};

// Standard error with every byte that is not UTF-8 (a file name given as bytes)
// shown as \xNN, as the JSON and CSV output show it; the messages stay readable on
// a UTF-8 terminal and in a log.
class EscapingStderr : public std::streambuf {
 public:
  explicit EscapingStderr(std::streambuf* to) : to_(to) {}
  ~EscapingStderr() override { sync(); }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    // Written as a whole: each message is one write, so a UTF-8 character is never
    // cut in two here.
    const std::string shown = fundolo::EscapeInvalidUtf8(pending_);
    pending_.clear();
    to_->sputn(shown.data(), static_cast<std::streamsize>(shown.size()));
    return to_->pubsync();
  }

 private:
  std::streambuf* to_;
  std::string pending_;
};

int RunScript(std::vector<std::string> args) {
  fundolo::ScriptRunner::Encoding encoding = fundolo::ScriptRunner::Encoding::Utf8;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--encoding" && args[i].rfind("--encoding=", 0) != 0) continue;
    const bool joined = args[i] != "--encoding";
    if (!joined && i + 1 == args.size()) {
      std::cerr << "fundolo-cli: --encoding には utf-8 か cp932 を指定してください\n";
      return 2;
    }
    const std::string value = joined ? args[i].substr(11) : args[i + 1];
    if (value == "cp932") {
      encoding = fundolo::ScriptRunner::Encoding::Cp932;
    } else if (value != "utf-8" && value != "utf8") {
      std::cerr << "fundolo-cli: 文字コード '" << value
                << "' は読めません (utf-8 か cp932 を指定してください)\n";
      return 2;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + (joined ? 1 : 2)));
    --i;
  }
  if (args.size() != 1 || (args[0].size() > 1 && args[0][0] == '-')) {
    if (args.size() == 1)
      std::cerr << "fundolo-cli: 不明なオプション '" << args[0] << "'\n";
    else
      std::cerr << "fundolo-cli: スクリプトのファイルを一つ指定してください\n";
    std::cerr << fundolo::batch::CommandHelp("script");
    return 2;
  }
  const std::string& path = args[0];
  fundolo::ScriptRunner runner(std::cout, std::cerr);
  runner.setEncoding(encoding);
  if (path == "-") return runner.run(std::cin);
  // A folder opens as a stream that reads nothing, which would pass for an empty script.
  std::error_code ec;
  if (std::filesystem::is_directory(fundolo::PathFromUtf8(path), ec)) {
    std::cerr << "fundolo-cli: " << path << " はファイルではなくフォルダーです\n";
    return 2;
  }
  errno = 0;
  std::ifstream in(fundolo::PathFromUtf8(path), std::ios::binary);
  if (!in) {
    std::cerr << "fundolo-cli: " << path << " を開けません: "
              << fundolo::platform::ErrorText(
                     std::error_code(errno ? errno : ENOENT, std::generic_category()))
              << "\n";
    return 2;
  }
  return runner.run(in);
}

int RunCommand(const std::vector<std::string>& all) {
  if (all.empty()) {
    std::cerr << "fundolo-cli: コマンドを指定してください\n" << fundolo::batch::UsageText();
    return 2;
  }
  if (IsHelp(all[0])) {
    std::cout << fundolo::batch::UsageText();
    return 0;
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

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  fundolo::platform::SetUpStandardStreams();
  CheckedStdout out;
  EscapingStderr err(std::cerr.rdbuf());
  std::streambuf* const coutWas = std::cout.rdbuf(&out);
  std::streambuf* const cerrWas = std::cerr.rdbuf(&err);
  if (const auto problem = fundolo::Clock::SourceDateEpochProblem())
    std::cerr << "fundolo-cli: " << *problem << "\n";
  int status;
  try {
    status = RunCommand(fundolo::platform::Arguments(argc, argv));
  } catch (const std::exception& e) {
    // Whatever stops a command (a write that failed, memory that ran out) ends it
    // with a message and exit 2, never with an abort; a failed write is named below.
    if (!out.error()) std::cerr << "fundolo-cli: 中断しました: " << e.what() << "\n";
    status = 2;
  }
  std::cout.flush();
  if (out.error()) {
    std::cerr << "fundolo-cli: 標準出力に書き込めません: "
              << fundolo::platform::ErrorText(out.error()) << "\n";
    status = 2;
  }
  std::cerr.flush();
  std::cout.rdbuf(coutWas);
  std::cerr.rdbuf(cerrWas);
  return status;
}

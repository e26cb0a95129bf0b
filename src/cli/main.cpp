// fundolo-cli: the sheets without a window.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/script.h"
#include "cli/script_report.h"
#include "files/text_file.h"
#include "listing/listing.h"

namespace {

const char* kUsage =
    "使い方: fundolo-cli script FILE   (FILE が - のときは標準入力)\n"
    "  スクリプトの各行を利用者の操作として順に実行し、結果を JSON の行で出力します。\n"
    "       fundolo-cli listing [--cp932] FILE...\n"
    "  .nuk / .bek ファイルを開いて、テキスト保存と同じ計算テキストを標準出力に書きます\n"
    "  (UTF-8、--cp932 でテキスト保存と同じバイト列)。\n"
    "       fundolo-cli report FILE... (-o OUT.pdf | --out-dir DIR)\n"
    "  .nuk / .bek ファイルを開いたときのとおりに計算書を PDF に書きます\n"
    "  (-o はすべてを一つの PDF に、--out-dir はファイルごとに DIR/名前.pdf に)。\n";

// fundolo-cli listing: each file is opened into a window of its own, as the Open
// command reads it, and its listing is printed as a text save would write it.
class ListingDesk : public fundolo::MessageSink, public fundolo::Platform {
 public:
  std::string file;
  std::string error;
  void show(const fundolo::Message& m) override {
    if (m.icon == fundolo::MessageIcon::Error && error.empty()) error = m.text;
  }
  bool confirm(const fundolo::Message&) override { return false; }
  std::string askOpenFile(const fundolo::FileDialogRequest&) override { return file; }
  void openDocument(const std::string&) override {}
  void copyPicture(const fundolo::Drawing&) override {}
  void closeWindow() override {}
};

int RunListing(int argc, char** argv) {
  bool cp932 = false;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--cp932")
      cp932 = true;
    else
      files.push_back(a);
  }
  if (files.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  int status = 0;
  for (const auto& file : files) {
    ListingDesk desk;
    desk.file = file;
    fundolo::Form form(desk, desk);
    form.FormCreate();
    desk.error.clear();  // only what Open reports counts
    form.runAction("OpenAction");
    const auto& m = form.model;
    if (desk.error.empty() && !m.controls["Panel1"].visible() && !m.controls["Panel2"].visible())
      desk.error = "ファイルを開けません";
    if (!desk.error.empty()) {
      std::cerr << "fundolo-cli: " << file << ": " << desk.error << "\n";
      status = 1;
      continue;
    }
    const auto lines = fundolo::BuildListing(form.model, fundolo::ListingForm::Saving);
    if (cp932) {
      std::cout << fundolo::EncodeText(fundolo::JoinLines(lines), fundolo::TextEncoding::Cp932);
    } else {
      for (const auto& l : lines) std::cout << l << "\n";
    }
  }
  std::cout.flush();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::cout << kUsage;
    return argc < 2 ? 2 : 0;
  }
  std::string command = argv[1];
  if (command == "script") {
    if (argc != 3) {
      std::cerr << kUsage;
      return 2;
    }
    std::string path = argv[2];
    fundolo::ScriptRunner runner(std::cout, std::cerr);
    if (path == "-") return runner.run(std::cin);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "fundolo-cli: " << path << " を開けません\n";
      return 2;
    }
    return runner.run(in);
  }
  if (command == "listing") return RunListing(argc, argv);
  if (command == "report")
    return fundolo::RunReportCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
  std::cerr << "fundolo-cli: 不明なコマンド '" << command << "'\n" << kUsage;
  return 2;
}

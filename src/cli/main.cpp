// fundolo-cli: the sheets without a window.
#include <fstream>
#include <iostream>
#include <string>

#include "cli/script.h"

namespace {

const char* kUsage =
    "使い方: fundolo-cli script FILE   (FILE が - のときは標準入力)\n"
    "  スクリプトの各行を利用者の操作として順に実行し、結果を JSON の行で出力します。\n";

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
  std::cerr << "fundolo-cli: 不明なコマンド '" << command << "'\n" << kUsage;
  return 2;
}

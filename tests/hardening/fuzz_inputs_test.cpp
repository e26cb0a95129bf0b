// Every seed of the fuzz targets and every input a fuzzer once found a fault with
// goes through the target's body again: the properties the fuzzers check hold for
// them, and under the sanitizer build nothing touches memory it should not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_bodies.h"

namespace fs = std::filesystem;

namespace {

struct Input {
  std::string target;
  fs::path file;
};

// The seeds beside the fuzz targets and the inputs kept from their findings.
std::vector<fs::path> Roots() {
  return {fs::path(FUNDOLO_FUZZ_SEEDS), fs::path(FUNDOLO_TESTDATA) / "fuzz-regressions"};
}

std::vector<Input> Inputs() {
  std::vector<Input> out;
  for (const fs::path& root : Roots()) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (const auto& dir : fs::directory_iterator(root)) {
      if (!dir.is_directory()) continue;
      for (const auto& f : fs::directory_iterator(dir.path()))
        if (f.is_regular_file()) out.push_back({dir.path().filename().string(), f.path()});
    }
  }
  std::sort(out.begin(), out.end(), [](const Input& a, const Input& b) { return a.file < b.file; });
  return out;
}

void PrintTo(const Input& in, std::ostream* os) { *os << in.target << " " << in.file; }

std::string Name(const testing::TestParamInfo<Input>& info) {
  const fs::path& f = info.param.file;
  std::string name = f.parent_path().parent_path().filename().string() + "_" +
                     info.param.target + "_" + f.filename().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(info.index);
}

class KeptInput : public testing::TestWithParam<Input> {};

TEST_P(KeptInput, HoldsTheTargetsProperties) {
  const Input& in = GetParam();
  const fundolo::fuzz::Target* t = fundolo::fuzz::FindTarget(in.target);
  ASSERT_NE(t, nullptr) << "no fuzz target for the folder " << in.target;
  std::ifstream s(in.file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(s)), {});
  try {
    t->body(bytes);
  } catch (const std::exception& e) {
    FAIL() << in.file << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInput, testing::ValuesIn(Inputs()), Name);

// A folder of kept inputs names a target, so that none is silently skipped.
TEST(KeptInputs, EveryFolderNamesATarget) {
  for (const fs::path& root : Roots()) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (const auto& dir : fs::directory_iterator(root)) {
      if (!dir.is_directory()) continue;
      EXPECT_NE(fundolo::fuzz::FindTarget(dir.path().filename().string()), nullptr) << dir.path();
    }
  }
}

}  // namespace

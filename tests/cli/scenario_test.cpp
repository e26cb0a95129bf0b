// Every tests/scenarios/NAME.txt runs through fundolo-cli's script runner and its
// output must match NAME.expected line by line, compared as JSON data: objects may
// carry more keys than expected, everything else must be equal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/script.h"
#include "files/temp_dir.h"
#include "scenario_match.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Scenarios() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(FUNDOLO_SCENARIOS))
    if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, OutputMatchesExpected) {
  fs::path dir = FUNDOLO_SCENARIOS;
  std::ifstream script(dir / (GetParam() + ".txt"), std::ios::binary);
  ASSERT_TRUE(script) << GetParam();
  std::ostringstream out, err;
  int rc;
  {
    // Each scenario starts in a fresh directory: its start directory, where the
    // files it writes land, so nothing reaches the tree or another scenario.
    fundolo::testing::TempDir start;
    const fs::path previous = fs::current_path();
    fs::current_path(start.path());
    {
      fundolo::ScriptRunner runner(out, err);
      rc = runner.run(script);
    }
    fs::current_path(previous);
  }
  std::ifstream expectedFile(dir / (GetParam() + ".expected"), std::ios::binary);
  ASSERT_TRUE(expectedFile) << "no " << GetParam() << ".expected";
  std::stringstream expected;
  expected << expectedFile.rdbuf();
  // A scenario that expects a failure ends its .expected with "exit 2".
  std::string exp = expected.str();
  int wantRc = 0;
  const std::string tail = "exit 2\n";
  if (exp.size() >= tail.size() && exp.compare(exp.size() - tail.size(), tail.size(), tail) == 0) {
    wantRc = 2;
    exp.resize(exp.size() - tail.size());
  }
  EXPECT_EQ(rc, wantRc) << err.str();
  std::string why;
  EXPECT_TRUE(fundolo::test::MatchLines(exp, out.str(), why)) << why;
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, testing::ValuesIn(Scenarios()),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace

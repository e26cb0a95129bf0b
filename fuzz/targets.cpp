#include <stdlib.h>

#include <cstdlib>
#include <random>
#include <string>

#include "fuzz_bodies.h"

namespace fundolo::fuzz {

const Target kTargets[] = {
    {"parse_number", ParseNumberBody}, {"comma_text", CommaTextBody}, {"text_file", TextFileBody},
    {"load_file", LoadFileBody},       {"strip_file", StripFileBody}, {"mat_file", MatFileBody},
    {"sheet_fields", SheetFieldsBody}, {"script", ScriptBody},        {"recovery", RecoveryBody},
    {"companion", CompanionBody},      {"arguments", ArgumentsBody},  {"settings", SettingsBody},
};
const std::size_t kTargetCount = sizeof kTargets / sizeof kTargets[0];

const Target* FindTarget(std::string_view name) {
  for (const Target& t : kTargets)
    if (name == t.name) return &t;
  return nullptr;
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw Finding(what);
}

namespace {

std::filesystem::path MakeWorkDirectory() {
#ifdef _WIN32
  // No mkdtemp on Windows: a random name, taken only when it did not exist.
  std::random_device seed;
  std::mt19937 rng(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto d =
        std::filesystem::temp_directory_path() / ("fundolo-fuzz-" + std::to_string(rng()));
    std::error_code ec;
    if (std::filesystem::create_directory(d, ec)) return d;
  }
  throw std::runtime_error("cannot make a work directory");
#else
  std::string tmpl = (std::filesystem::temp_directory_path() / "fundolo-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a work directory in " + tmpl);
  return tmpl;
#endif
}

}  // namespace

const std::filesystem::path& WorkDirectory() {
  // Never destroyed: the exit handler that removes the directory runs after the
  // destructors of statics made later than it was registered, this one included.
  static const std::filesystem::path* const dir = [] {
    auto* d = new std::filesystem::path(MakeWorkDirectory());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(WorkDirectory(), ec);
    });
    return d;
  }();
  return *dir;
}

}  // namespace fundolo::fuzz

/*
 * Decides whether two texts agree line by line as JSON and, if not, says where. MatchLines cuts
 * both with Lines, parses each pair and hands it to MatchJson, which stops at the first difference
 * and leaves its place in path for the message in why. Extra keys in an actual object are
 * accepted, extra lines are not.
 */
#pragma once
// Compares the output of a script with its expected lines as JSON data.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fundolo::test {

// Objects match when every expected key is present with a matching value; arrays
// and scalars must be equal (numbers exactly).
inline bool MatchJson(const nlohmann::json& want, const nlohmann::json& got, std::string& path) {
  if (want.is_object()) {
    if (!got.is_object()) return false;
    for (auto it = want.begin(); it != want.end(); ++it) {
      if (!got.contains(it.key())) {
        path += "/" + it.key() + " (missing)";
        return false;
      }
      // Each child gets its own copy of the path, so children that match leave no trace in the
      // caller's.
      std::string sub = path + "/" + it.key();
      if (!MatchJson(it.value(), got[it.key()], sub)) {
        path = sub;
        return false;
      }
    }
    return true;
  }
  if (want.is_array()) {
    if (!got.is_array() || got.size() != want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i) {
      std::string sub = path + "/" + std::to_string(i);
      if (!MatchJson(want[i], got[i], sub)) {
        path = sub;
        return false;
      }
    }
    return true;
  }
  // Compared as doubles, so 1 matches 1.0.
  if (want.is_number() && got.is_number()) return want.get<double>() == got.get<double>();
  return want == got;
}

// Blank lines are dropped, so the line numbers in messages count just the lines that hold
// something.
inline std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

inline bool MatchLines(const std::string& expected, const std::string& actual, std::string& why) {
  auto want = Lines(expected), got = Lines(actual);
  for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
    if (i >= got.size()) {
      why = "missing line " + std::to_string(i + 1) + ": " + want[i];
      return false;
    }
    if (i >= want.size()) {
      why = "unexpected line " + std::to_string(i + 1) + ": " + got[i];
      return false;
    }
    // With exceptions off, bad JSON gives a discarded value, which counts as a difference even if
    // both lines are identical.
    nlohmann::json w = nlohmann::json::parse(want[i], nullptr, false);
    nlohmann::json g = nlohmann::json::parse(got[i], nullptr, false);
    std::string path;
    if (w.is_discarded() || g.is_discarded() || !MatchJson(w, g, path)) {
      why = "line " + std::to_string(i + 1) + " differs at " + path + "\n  want: " + want[i] +
            "\n  got:  " + got[i];
      return false;
    }
  }
  return true;
}

}  // namespace fundolo::test

/*
 * Builds a headless sheet and fills it through the same choose, check and type calls that stand
 * for a user's actions. A list of field and text pairs, either a worked example or a seeded random
 * draw, goes through Show, which picks the sheet and then hands the list to Type. Pressing the
 * calculation steps is left to the caller. The generators share one random engine, so the sheets a
 * seed gives depend on the order of the draws.
 */
#pragma once
// Sheets for the design assist tests: typed as a user types them, and generated
// at random over the ranges designers work in, so that many pass and many fail.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "checks/headless.h"
#include "desk.h"

namespace fundolo::test {

// The desk stands before the form because members are built in declaration order and the form is
// handed the desk twice. FormCreate runs in the constructor, so a Window is ready for input at
// once.
struct Window {
  Desk desk;
  Form form{desk, desk};
  Window() { form.FormCreate(); }
};

using Inputs = std::vector<std::pair<std::string, std::string>>;

// Types fields; "ComboBoxN" with a number chooses that item; "CheckBoxN" "1"/"0".
inline void Type(Form& f, const Inputs& inputs) {
  // Pairs are applied in order, so a later entry for the same field wins: tests append {"Edit8",
  // ""} to the strip example to blank its spacing.
  for (const auto& [name, text] : inputs) {
    // ComboBox13 and ComboBox14 take their text as typed; "18" there is a value, while "1" for
    // another combo box is an item index.
    if (name.rfind("ComboBox", 0) == 0 && name != "ComboBox13" && name != "ComboBox14")
      f.choose(name, std::stoi(text));
    else if (name.rfind("CheckBox", 0) == 0)
      f.check(name, text == "1");
    else
      f.type(name, text);
  }
}

// The worked strip example: every check passes.
inline Inputs StripExample() {
  // Contact pressure is 50 / (10 m × 0.45 m) = 11.11 kN/㎡.
  return {{"Edit1", "50"},   {"Edit2", "1000"}, {"Edit3", "45"},   {"Edit4", "30"},
          {"Edit5", "24"},   {"Edit6", "15"},   {"Edit15", "15"},  {"ComboBox1", "1"},
          {"Edit8", "20"},   {"Edit10", "364"}, {"Edit13", "60"},  {"ComboBox2", "1"},
          {"ComboBox3", "1"}};
}

// Contact pressure is 1200 / (3.64 m × 5.46 m), about 60.4 kN/㎡.
inline Inputs MatExample() {
  return {{"Edit20", "1200"},   {"Edit21", "364"},  {"Edit22", "546"},    {"Edit25", "15"},
          {"Edit26", "10"},     {"Edit23", "30"},   {"Edit28", "20"},     {"Edit31", "20"},
          {"Edit30", "20"},     {"Edit42", "20"},   {"ComboBox5", "2"},   {"ComboBox11", "2"},
          {"ComboBox7", "2"},   {"ComboBox12", "2"}, {"Edit33", "364"},   {"Edit35", "15"},
          {"Edit36", "60"},     {"Edit44", "182"},  {"ComboBox8", "1"},   {"ComboBox9", "1"}};
}

inline std::string Pick(std::mt19937& rng, std::initializer_list<const char*> texts) {
  // Both bounds are inclusive, hence size - 1; an empty list would wrap round, so give at least
  // one text.
  std::uniform_int_distribution<std::size_t> d(0, texts.size() - 1);
  return *(texts.begin() + d(rng));
}
inline std::string Int(std::mt19937& rng, int lo, int hi) {
  return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng));
}
inline std::string Steps(std::mt19937& rng, int lo, int hi, int step) {
  // Draws a step count, so 5 to 30 by 5 gives 5 + 5 × (0..5). hi is reached only when the range is
  // a multiple of step.
  return std::to_string(lo + step * std::uniform_int_distribution<int>(0, (hi - lo) / step)(rng));
}

inline Inputs RandomStrip(std::mt19937& rng) {
  // Braced lists evaluate left to right, which fixes the order of the draws; adding or moving a
  // field changes the sheets that follow from the same seed.
  Inputs in = {{"Edit1", Int(rng, 20, 160)},       {"Edit2", Steps(rng, 300, 1200, 50)},
               {"Edit3", Steps(rng, 30, 90, 5)},   {"Edit4", Int(rng, 15, 60)},
               {"Edit5", Steps(rng, 10, 40, 5)},   {"Edit6", Steps(rng, 12, 25, 1)},
               {"Edit15", Steps(rng, 12, 20, 1)},  {"Edit7", Pick(rng, {"6", "5", "-"})},
               {"ComboBox13", Pick(rng, {"18", "21", "24"})},
               {"ComboBox1", Int(rng, 0, 2)},      {"Edit8", Pick(rng, {"15", "20", "25", "30", "22"})},
               {"Edit10", Steps(rng, 180, 500, 10)}, {"Edit13", Steps(rng, 30, 80, 5)},
               {"Edit14", Pick(rng, {"3", "4", "-"})}, {"Edit16", Pick(rng, {"6", "5"})},
               {"ComboBox2", Int(rng, 0, 7)},      {"ComboBox3", Int(rng, 0, 7)}};
  // About one sheet in three. The box comes first because its fields are greyed until it is
  // ticked.
  if (rng() % 3 == 0)
    in.insert(in.end(), {{"CheckBox1", "1"}, {"ComboBox4", Int(rng, 0, 1)},
                         {"Edit17", Pick(rng, {"15", "20", "25", "30", "40"})}});
  if (rng() % 3 == 0)
    in.insert(in.end(), {{"CheckBox5", "1"}, {"Edit43", Steps(rng, 100, 400, 10)},
                         {"Edit45", Steps(rng, 80, 380, 10)}, {"Edit46", Steps(rng, 100, 400, 10)},
                         {"Edit47", Steps(rng, 80, 380, 10)}});
  return in;
}

inline Inputs RandomMat(std::mt19937& rng) {
  // Lx ends at 450 where Ly begins, so the short side never exceeds the long one, though they can
  // be equal.
  Inputs in = {{"Edit20", Int(rng, 300, 3000)},     {"Edit21", Steps(rng, 200, 450, 10)},
               {"Edit22", Steps(rng, 450, 800, 10)}, {"Edit25", Steps(rng, 12, 25, 1)},
               {"Edit26", Steps(rng, 5, 30, 5)},     {"Edit23", Int(rng, 10, 60)},
               {"Edit24", Pick(rng, {"3", "4", "-"})}, {"Edit27", Pick(rng, {"6", "5"})},
               {"ComboBox6", Int(rng, 0, 3)},        {"ComboBox5", Int(rng, 0, 3)},
               {"ComboBox11", Int(rng, 0, 3)},       {"ComboBox7", Int(rng, 0, 3)},
               {"ComboBox12", Int(rng, 0, 3)},       {"Edit28", Pick(rng, {"15", "20", "25", "30"})},
               {"Edit31", Pick(rng, {"15", "20", "25", "30"})},
               {"Edit30", Pick(rng, {"15", "20", "25", "30"})},
               {"Edit42", Pick(rng, {"15", "20", "22", "30"})},
               {"Edit33", Steps(rng, 180, 500, 10)}, {"Edit35", Steps(rng, 12, 20, 1)},
               {"Edit36", Steps(rng, 30, 80, 5)},    {"Edit44", Steps(rng, 50, 250, 10)},
               {"ComboBox8", Int(rng, 0, 11)},       {"ComboBox9", Int(rng, 0, 11)}};
  if (rng() % 4 == 0) in.push_back({"CheckBox3", "1"});
  if (rng() % 3 == 0)
    in.insert(in.end(), {{"CheckBox2", "1"}, {"ComboBox10", Int(rng, 0, 3)},
                         {"Edit39", Pick(rng, {"15", "20", "25", "30", "40"})}});
  return in;
}

// A window showing the sheet with the inputs typed (steps not pressed).
inline void Show(Window& w, bool strip, const Inputs& inputs) {
  // The sheet must be chosen first: a window left on the start screen yields no checks.
  w.form.click(strip ? "Panel3" : "Panel210");
  Type(w.form, inputs);
}

}  // namespace fundolo::test

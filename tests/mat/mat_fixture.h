#pragma once
// The main window model on a recording desktop with the mat sheet open, and the
// inputs of the worked example that most tests start from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desk.h"
#include "form/form.h"

namespace fundolo::mattest {

using Desk = test::Desk;

using Texts = std::vector<std::pair<const char*, const char*>>;

class MatTest : public testing::Test {
 protected:
  MatTest() : form(std::make_unique<Form>(desk, desk)) {
    form->FormCreate();
    click("Panel210");
  }

  Model& m() { return form->model; }
  Control& c(const char* name) { return form->model[name]; }
  const std::string& text(const char* name) { return form->model.text(name); }
  double mem(const char* name) { return form->model.memory[name]; }
  void type(const char* name, const std::string& t) {
    ASSERT_EQ(form->type(name, t), EventError::None) << name;
  }
  void click(const char* name) { ASSERT_EQ(form->click(name), EventError::None) << name; }
  void choose(const char* name, int i) {
    ASSERT_EQ(form->choose(name, i), EventError::None) << name;
  }
  void check(const char* name, bool on) {
    ASSERT_EQ(form->check(name, on), EventError::None) << name;
  }
  void typeAll(const Texts& texts) {
    for (const auto& [name, t] : texts) type(name, t);
  }
  void expectTexts(const Texts& texts) {
    for (const auto& [name, t] : texts) EXPECT_EQ(text(name), t) << name;
  }
  // The one box shown since the last call, or a failure when there is not exactly one.
  Message takeBox() {
    EXPECT_EQ(desk.boxes.size(), 1u);
    Message b = desk.boxes.empty() ? Message{} : desk.boxes.back();
    desk.boxes.clear();
    return b;
  }

  // Step ①: W = 100 kN on a mat of 3 m x 5 m, qa = 20, d = 15 cm, covers 3 and 6.
  void step1() {
    typeAll({{"Edit20", "100"},
             {"Edit21", "300"},
             {"Edit22", "500"},
             {"Edit23", "20"},
             {"Edit25", "15"},
             {"Edit26", "30"}});
    click("Button6");
  }
  // Step ②: D13 @20 and D10 @15 on top, "D10,D13" @20 and D10 @20 below.
  void slabBars() {
    choose("ComboBox5", 2);
    type("Edit28", "20");
    type("Edit31", "15");
    choose("ComboBox7", 1);
    type("Edit30", "20");
    type("Edit42", "20");
  }
  // Step ③: l = 364, b = 30, h = 60, 1-D13 top and bottom, B' typed as 150.
  void beamData() {
    typeAll({{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
    choose("ComboBox8", 1);
    choose("ComboBox9", 1);
  }

  Desk desk;
  std::unique_ptr<Form> form;
};

inline constexpr const char* kMissing = "未記入のものがあります";

}  // namespace fundolo::mattest

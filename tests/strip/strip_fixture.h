#pragma once
// The main window model on a recording desktop, with the strip sheet open and the
// worked example of the sheet ready to be typed in step by step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desk.h"
#include "form/form.h"

namespace fundolo::test {

using StripDesk = Desk;

inline constexpr const char* kMissing = "未記入のものがあります";
inline constexpr const char* kEmptyConversion = "'' は浮動小数点数ではありません.";

class StripTest : public testing::Test {
 protected:
  StripTest() : form(std::make_unique<Form>(desk, desk)) {
    form->FormCreate();
    click("Panel3");
  }

  Model& m() { return form->model; }
  Control& c(const char* name) { return form->model[name]; }
  const std::string& text(const char* name) { return form->model.text(name); }
  double mem(const char* name) { return form->model.memory[name]; }
  void type(const char* name, const std::string& t) {
    ASSERT_EQ(form->type(name, t), EventError::None);
  }
  void choose(const char* name, int i) { ASSERT_EQ(form->choose(name, i), EventError::None); }
  void check(const char* name, bool on) { ASSERT_EQ(form->check(name, on), EventError::None); }
  void click(const char* name) { ASSERT_EQ(form->click(name), EventError::None); }

  std::vector<std::string> takeBoxes() { return desk.takeBoxes(); }

  // Step ①: W 50 kN, L 1000 cm, B 45 cm, fe 30, Df 24 cm, d 15 cm, b 15 cm, s 6 cm.
  void step1() {
    type("Edit1", "50");
    type("Edit2", "1000");
    type("Edit3", "45");
    type("Edit4", "30");
    type("Edit5", "24");
    type("Edit6", "15");
    type("Edit15", "15");
    click("Button3");
    ASSERT_EQ(text("Panel10"), "11.11");
  }
  // Step ②: D13 at 20 cm.
  void step2() {
    choose("ComboBox1", 1);
    type("Edit8", "20");
    click("Button1");
  }
  // Step ③: l 364 cm, h 60 cm, 1-D13 top and bottom; B and b come from step ②.
  void step3() {
    type("Edit10", "364");
    type("Edit13", "60");
    choose("ComboBox2", 1);
    choose("ComboBox3", 1);
    click("Button5");
  }
  void steps123() {
    step1();
    step2();
    step3();
  }

  StripDesk desk;
  std::unique_ptr<Form> form;
};

}  // namespace fundolo::test

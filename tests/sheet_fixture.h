#pragma once
// The main window model on a recording desktop with one sheet open, as both
// sheets' model tests drive it: controls typed into, chosen, checked and clicked
// by name (each event must be taken without an error), cells and remembered
// values read back, and the boxes shown in between.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desk.h"
#include "form/form.h"

namespace fundolo::test {

inline constexpr const char* kMissing = "未記入のものがあります";
inline constexpr const char* kEmptyConversion = "'' は浮動小数点数ではありません.";

// Controls with the texts typed into them or expected in them, in order.
using Texts = std::vector<std::pair<const char*, const char*>>;

class SheetTest : public testing::Test {
 protected:
  // `openButton` is the start screen's button of the sheet.
  explicit SheetTest(const char* openButton) : form(std::make_unique<Form>(desk, desk)) {
    form->FormCreate();
    click(openButton);
  }

  Model& m() { return form->model; }
  Control& c(const char* name) { return form->model[name]; }
  const std::string& text(const char* name) { return form->model.text(name); }
  double mem(const char* name) { return form->model.memory[name]; }
  void type(const char* name, const std::string& t) {
    ASSERT_EQ(form->type(name, t), EventError::None) << name;
  }
  void choose(const char* name, int i) {
    ASSERT_EQ(form->choose(name, i), EventError::None) << name;
  }
  void check(const char* name, bool on) {
    ASSERT_EQ(form->check(name, on), EventError::None) << name;
  }
  void click(const char* name) { ASSERT_EQ(form->click(name), EventError::None) << name; }
  void typeAll(const Texts& texts) {
    for (const auto& [name, t] : texts) type(name, t);
  }
  void expectTexts(const Texts& texts) {
    for (const auto& [name, t] : texts) EXPECT_EQ(text(name), t) << name;
  }
  // A verdict cell back at its design caption, in black again.
  void expectVerdictReset(const char* name) {
    EXPECT_EQ(text(name), "判　定") << name;
    EXPECT_EQ(c(name).fontColor(), kBlack) << name;
  }

  // The boxes shown since the last call, as "icon:text".
  std::vector<std::string> takeBoxes() { return desk.takeBoxes(); }
  // The one box shown since the last call, or a failure when there is not exactly one.
  Message takeBox() {
    EXPECT_EQ(desk.boxes.size(), 1u);
    Message b = desk.boxes.empty() ? Message{} : desk.boxes.back();
    desk.boxes.clear();
    return b;
  }

  Desk desk;
  std::unique_ptr<Form> form;
};

}  // namespace fundolo::test

#pragma once
// A main window model with a recording desktop: every box shown, every document
// opened and every picture copied is kept for the test to look at.
#include <gtest/gtest.h>

#include <memory>

#include "desk.h"
#include "form/form.h"

namespace fundolo::test {


class FormTest : public testing::Test {
 protected:
  FormTest() : form(std::make_unique<Form>(desk, desk)) { form->FormCreate(); }

  Model& m() { return form->model; }
  const std::string& text(const char* name) { return form->model.text(name); }
  void type(const char* name, const char* t) { ASSERT_EQ(form->type(name, t), EventError::None); }
  void click(const char* name) { ASSERT_EQ(form->click(name), EventError::None); }
  std::pair<int, int> size() {
    return {m()["TForm1"].width(), m()["TForm1"].height()};
  }

  Desk desk;
  std::unique_ptr<Form> form;
};

}  // namespace fundolo::test

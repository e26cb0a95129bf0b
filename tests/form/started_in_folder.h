#pragma once
// The program started in a fresh directory that the test may fill first, with a
// recording desktop; the working directory is given back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "desk.h"
#include "files/temp_dir.h"
#include "form/form.h"

namespace fundolo::test {

class StartedInFolderTest : public ::testing::Test {
 protected:
  ~StartedInFolderTest() override {
    form.reset();
    std::filesystem::current_path(previous);
  }
  void start() {
    std::filesystem::current_path(dir.path());
    form = std::make_unique<Form>(desk, desk);
    form->FormCreate();
  }
  void typeRow(LoadDialog& d, int row, const char* position, const char* weight, const char* area) {
    d.table.setCell(row, 0, position);
    d.table.setCell(row, 1, weight);
    d.table.setCell(row, 2, area);
  }

  fundolo::testing::TempDir dir;
  std::filesystem::path previous = std::filesystem::current_path();
  Desk desk;
  std::unique_ptr<Form> form;
};

}  // namespace fundolo::test

/*
 * Runs a whole Form against a Desk that answers the file dialogs from a string the test sets and
 * keeps the requests it received. Construction fixes the model's clock, so the footer time is
 * known, and makes a scratch folder that the destructor removes. Tests set the answer before
 * starting an action that asks for a file, drive controls by name, and then compare the model, the
 * requests or the bytes on disk.
 */
#pragma once
// A main window whose file dialogs answer with a path the test chooses, and a
// scratch folder for the text files it writes and reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "form/form.h"
#include "form/form_fixture.h"
#include "listing/text_view.h"

namespace fundolo::test {

class FileDesk : public Desk {
 public:
  std::string answer;  // what the next file dialog returns; empty cancels
  std::vector<FileDialogRequest> opens, saves;

  std::string askOpenFile(const FileDialogRequest& r) override {
    opens.push_back(r);
    return answer;
  }
  std::string askSaveFile(const FileDialogRequest& r) override {
    saves.push_back(r);
    return answer;
  }
};

class ListingTest : public ::testing::Test {
 protected:
  ListingTest() : form(std::make_unique<Form>(desk, desk)) {
    form->FormCreate();
    std::tm t{};
    Clock::Parse("2016-04-05 09:05:07", t);
    m().clock.fix(t);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterised tests hold slashes, which would turn one folder into nested ones; the
    // process id in the path keeps parallel runs apart.
    for (char& c : name)
      if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() /
          ("fundolo-listing-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~ListingTest() override { std::filesystem::remove_all(dir); }

  Model& m() { return form->model; }
  void type(const char* name, const std::string& t) {
    ASSERT_EQ(form->type(name, t), EventError::None) << name;
  }
  void click(const char* name) { ASSERT_EQ(form->click(name), EventError::None) << name; }
  void check(const char* name, bool on) { ASSERT_EQ(form->check(name, on), EventError::None); }
  std::vector<std::string> memo() { return MemoLines(m()["Memo1"]); }
  std::string path(const std::string& name) { return (dir / name).string(); }

  static std::string ReadBytes(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteBytes(const std::string& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
  }

  // Must stay declared before form: members are built in this order, and the constructor passes
  // desk to Form.
  FileDesk desk;
  std::unique_ptr<Form> form;
  std::filesystem::path dir;
};

}  // namespace fundolo::test

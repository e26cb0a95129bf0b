// One QApplication for the whole test program, set up as the real program does
// (sheet font, Japanese dialog texts); the platform is offscreen under ctest.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/app_setup.h"

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    // The tests type into Qt's own file dialogs; on Windows the program shows the
    // system's, which no test can reach.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    app_ = new QApplication(argc, argv);
    fundolo::gui::SetUpApplication(*app_);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] testing::Environment* const kQt =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

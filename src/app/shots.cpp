// fundolo-shots OUTDIR: renders the main screens offscreen into PNG files, so the
// layout can be looked at without a desktop.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <vector>

#include "app/app_setup.h"
#include "app/main_window.h"

namespace {

// Boxes are printed instead of shown, so nothing waits for a click.
class PrintedMessages : public fundolo::MessageSink {
 public:
  void show(const fundolo::Message& m) override {
    std::fprintf(stderr, "message: %s\n", m.text.c_str());
  }
  bool confirm(const fundolo::Message& m) override {
    std::fprintf(stderr, "question: %s\n", m.text.c_str());
    return false;
  }
};

bool Save(QWidget& w, const QDir& dir, const char* name) {
  QApplication::processEvents();
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!w.grab().save(path)) {
    std::fprintf(stderr, "fundolo-shots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: fundolo-shots OUTDIR\n");
    return 2;
  }
  fundolo::gui::SetUpApplication(app);
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "fundolo-shots: cannot create %s\n", argv[1]);
    return 1;
  }
  PrintedMessages messages;
  fundolo::gui::MainWindow w(&messages);
  w.show();
  fundolo::Form& f = w.form();
  bool ok = Save(w, dir, "start.png");

  // Step ① of the worked example.
  f.click("Panel3");
  const std::vector<std::pair<const char*, const char*>> inputs = {
      {"Edit1", "50"}, {"Edit2", "1000"}, {"Edit3", "45"}, {"Edit4", "30"},
      {"Edit5", "24"}, {"Edit6", "15"},   {"Edit15", "15"}};
  for (const auto& [name, text] : inputs) f.type(name, text);
  f.click("Button3");
  ok = Save(w, dir, "strip-step1.png") && ok;

  // The eccentric footing: through its check box once it has a handler.
  if (f.model.onClick.count("CheckBox5")) {
    f.check("CheckBox5", true);
  } else {
    f.model.eccentricMode = "1";
    f.strip.ApplyLayout();
  }
  ok = Save(w, dir, "strip-eccentric.png") && ok;
  if (f.model.onClick.count("CheckBox5")) {
    f.check("CheckBox5", false);
  } else {
    f.model.eccentricMode = "0";
    f.strip.ApplyLayout();
  }

  // The text view beside the sheet, with the report figures below it.
  if (f.model.onClick.count("Button14")) {
    f.click("Button14");
    ok = Save(w, dir, "strip-text.png") && ok;
    f.click("Button14");
  }

  f.click("Panel201");
  ok = Save(w, dir, "mat.png") && ok;
  return ok ? 0 : 1;
}

// fundolo-shots OUTDIR: renders the main screens offscreen into PNG files, so the
// layout can be looked at without a desktop. The help page takes its pictures of
// the sheets from here (scripts/help-screenshots.sh): one worked example of each
// sheet through its three steps, the eccentric footing, the text view, a load
// dialog and the output options of the print command; then, for checking the
// layout, every state that changes it (layout-*.png).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "app/app_setup.h"
#include "app/design_assist_dialog.h"
#include "app/load_dialogs.h"
#include "app/main_window.h"
#include "app/report_dialogs.h"
#include "app/trust_view.h"
#include "form/form_names.h"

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

using Inputs = std::vector<std::pair<const char*, const char*>>;

void Type(fundolo::Form& f, const Inputs& inputs) {
  for (const auto& [name, text] : inputs) f.type(name, text);
}

// The worked strip footing through its three steps, with the stirrups: the
// five-digit values that widen their formula lines.
void StripSteps(fundolo::Form& f) {
  Type(f, {{"Edit1", "50"},
           {"Edit2", "1000"},
           {"Edit3", "45"},
           {"Edit4", "30"},
           {"Edit5", "24"},
           {"Edit6", "15"},
           {"Edit15", "15"}});
  f.click("Button3");
  f.choose("ComboBox1", 1);
  f.type("Edit8", "20");
  f.click("Button1");
  Type(f, {{"Edit10", "364"}, {"Edit13", "60"}});
  f.choose("ComboBox2", 1);
  f.choose("ComboBox3", 1);
  f.check("CheckBox1", true);
  f.type("Edit17", "20");
  f.click("Button5");
}

// The worked mat with "D10,D13" below in the Lx direction and stirrups.
void MatSteps(fundolo::Form& f) {
  Type(f, {{"Edit20", "100"},
           {"Edit21", "300"},
           {"Edit22", "500"},
           {"Edit25", "15"},
           {"Edit26", "30"},
           {"Edit23", "20"}});
  f.click("Button6");
  f.choose("ComboBox5", 2);
  f.choose("ComboBox7", 1);
  Type(f, {{"Edit28", "20"}, {"Edit31", "15"}, {"Edit30", "20"}, {"Edit42", "20"}});
  f.click("Button7");
  Type(f, {{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
  f.choose("ComboBox8", 1);
  f.choose("ComboBox9", 1);
  f.check("CheckBox2", true);
  f.choose("ComboBox10", 2);
  f.type("Edit39", "20");
  f.click("Button10");
}

// Screens for checking the layout of every state that changes it, in a window
// of their own: layout-*.png.
bool SaveLayoutScreens(const QDir& dir, fundolo::MessageSink& messages) {
  fundolo::gui::MainWindow w(&messages);
  w.show();
  fundolo::Form& f = w.form();
  f.click(fundolo::form_names::kStripSheetButton);
  StripSteps(f);
  bool ok = Save(w, dir, "layout-strip-steps.png");
  f.check("CheckBox5", true);
  f.click("Button1");
  Type(f, {{"Edit43", "364"}, {"Edit45", "349"}, {"Edit46", "273"}, {"Edit47", "259"}});
  f.click("Button5");
  ok = Save(w, dir, "layout-strip-eccentric-steps.png") && ok;
  f.click("Button14");
  ok = Save(w, dir, "layout-strip-eccentric-text.png") && ok;
  f.click("Button14");

  f.click("Panel201");
  MatSteps(f);
  ok = Save(w, dir, "layout-mat-support0.png") && ok;
  const char* const blocks[] = {"layout-mat-support1.png", "layout-mat-support2.png",
                                "layout-mat-support3.png"};
  for (int item = 1; item <= 3; ++item) {
    f.choose("ComboBox6", item);
    f.click("Button7");
    ok = Save(w, dir, blocks[item - 1]) && ok;
  }
  f.choose("ComboBox6", 0);
  f.check("CheckBox3", true);
  f.click("Button7");
  ok = Save(w, dir, "layout-mat-single-mesh.png") && ok;
  f.check("CheckBox3", false);
  f.click("Button7");
  f.click("Button13");
  ok = Save(w, dir, "layout-mat-text.png") && ok;
  return ok;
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

  // The strip sheet's worked example: step ① …
  f.click(fundolo::form_names::kStripSheetButton);
  Type(f, {{"Edit34", "A邸 X1通り"},
           {"Edit1", "50"},
           {"Edit2", "1000"},
           {"Edit3", "45"},
           {"Edit4", "30"},
           {"Edit5", "24"},
           {"Edit6", "15"},
           {"Edit15", "15"}});
  f.click("Button3");
  ok = Save(w, dir, "strip-step1.png") && ok;

  // … step ② with D13 at 20 cm, which hands B and b to the beam …
  f.choose("ComboBox1", 1);
  f.type("Edit8", "20");
  f.click("Button1");
  // … and step ③ over an opening of 3.64 m with 1-D13 top and bottom.
  Type(f, {{"Edit10", "364"}, {"Edit13", "60"}});
  f.choose("ComboBox2", 1);
  f.choose("ComboBox3", 1);
  f.click("Button5");
  ok = Save(w, dir, "strip-step3.png") && ok;

  // W changed after the steps: the results it made stale are marked, then
  // recalculated with "すべて計算".
  f.type("Edit1", "200");
  w.trust().refresh();
  ok = Save(w, dir, "strip-stale.png") && ok;
  f.type("Edit1", "50");
  f.runAction("RecalcAllAction");
  w.trust().refresh();

  // The text view beside the sheet, with the report figures below it.
  if (f.model.onClick.count("Button14")) {
    f.click("Button14");
    ok = Save(w, dir, "strip-text.png") && ok;
    f.click("Button14");
  }

  // The eccentric footing with its torsion check.
  if (f.model.onClick.count("CheckBox5")) {
    f.check("CheckBox5", true);
  } else {
    f.model.eccentricMode = "1";
    f.strip.ApplyLayout();
  }
  f.click("Button1");
  Type(f, {{"Edit43", "364"}, {"Edit45", "349"}, {"Edit46", "273"}, {"Edit47", "259"}});
  f.click("Button5");
  ok = Save(w, dir, "strip-eccentric.png") && ok;
  if (f.model.onClick.count("CheckBox5")) {
    f.check("CheckBox5", false);
  } else {
    f.model.eccentricMode = "0";
    f.strip.ApplyLayout();
  }

  // The strip load dialog, made as the window makes it, with three rows added up.
  {
    using fundolo::gui::LoadDialogWindow;
    const auto& spec = fundolo::LoadSpec(fundolo::LoadKind::Strip);
    std::unique_ptr<LoadDialogWindow> own;
    LoadDialogWindow* d = w.findChild<LoadDialogWindow*>(QLatin1String(spec.className));
    if (!d) {
      own = std::make_unique<LoadDialogWindow>(f, fundolo::LoadKind::Strip, &w);
      d = own.get();
    }
    fundolo::LoadDialog& model = f.loadDialog(fundolo::LoadKind::Strip);
    f.click(spec.openedBy);
    const char* rows[][3] = {{"屋根", "0.9", "20"}, {"2階床", "1.8", "10"}, {"外壁", "1.4", "10"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) model.table.setCell(r + 1, c, rows[r][c]);
    f.ComputeLoadTotal(model);
    ok = Save(*d, dir, "load-strip.png") && ok;
    model.Cancel();
  }

  // The mat sheet, empty, then its worked example through the three steps.
  f.click("Panel201");
  ok = Save(w, dir, "mat.png") && ok;
  Type(f, {{"Edit41", "B邸"},
           {"Edit20", "100"},
           {"Edit21", "300"},
           {"Edit22", "500"},
           {"Edit25", "15"},
           {"Edit26", "30"},
           {"Edit23", "20"}});
  f.click("Button6");
  Type(f, {{"Edit28", "20"}, {"Edit31", "20"}, {"Edit30", "20"}, {"Edit42", "20"}});
  f.click("Button7");
  Type(f, {{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
  f.choose("ComboBox8", 1);
  f.choose("ComboBox9", 1);
  f.check("CheckBox2", true);
  f.choose("ComboBox10", 2);
  f.type("Edit39", "20");
  f.click("Button10");
  ok = Save(w, dir, "mat-step3.png") && ok;

  // The design assist on a strip footing too narrow for its load: widening B
  // makes the footing slab fail, and the beam's shear fails on its own.
  f.click(fundolo::form_names::kStripSheetButton);
  f.click("Button2");
  f.click("Button4");
  Type(f, {{"Edit34", "C邸 Y2通り"},
           {"Edit1", "300"},
           {"Edit2", "1000"},
           {"Edit3", "90"},
           {"Edit4", "30"},
           {"Edit5", "24"},
           {"Edit6", "15"},
           {"Edit15", "15"},
           {"Edit8", "35"}});
  f.click("Button3");
  f.click("Button1");
  Type(f, {{"Edit10", "364"}, {"Edit13", "60"}});
  f.choose("ComboBox2", 7);
  f.choose("ComboBox3", 7);
  f.click("Button5");
  w.designAssist().open();
  if (auto* d = w.designAssist().dialog()) {
    ok = Save(*d, dir, "design-assist.png") && ok;
    d->close();
  }

  // Where the print command sends the report.
  {
    fundolo::gui::OutputOptionsDialog options(&w);
    options.adjustSize();
    ok = Save(options, dir, "output-options.png") && ok;
  }
  ok = SaveLayoutScreens(dir, messages) && ok;
  return ok ? 0 : 1;
}

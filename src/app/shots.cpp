// fundolo-shots OUTDIR: renders the main screens offscreen into PNG files, so the
// layout can be looked at without a desktop. The help page takes its pictures of
// the sheets from here (scripts/help-screenshots.sh): one worked example of each
// sheet through its three steps, the eccentric footing, the text view, a load
// dialog and the output options of the print command; then, for checking the
// layout, every state that changes it (layout-*.png).
#include <QApplication>
#include <QFileInfo>
#include <QTableWidget>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "app/app_setup.h"
#include "app/design_assist_dialog.h"
#include "app/ground_survey_dialog.h"
#include "app/load_dialogs.h"
#include "app/main_window.h"
#include "app/report_dialogs.h"
#include "app/project_panel.h"
#include "app/trust_view.h"
#include "mat/mat_names.h"
#include "sheet/form_names.h"
#include "strip/strip_names.h"

namespace sn = fundolo::strip_names;
namespace mn = fundolo::mat_names;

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
  Type(f, {{sn::kLoadW, "50"},
           {sn::kLengthL, "1000"},
           {sn::kFootingWidthB, "45"},
           {sn::kBearingFe, "30"},
           {sn::kDepthDf, "24"},
           {sn::kFootingThicknessD, "15"},
           {sn::kRiseWidthB, "15"}});
  f.click(sn::kContactPressureStepButton);
  f.choose(sn::kFootingBar, 1);
  f.type(sn::kFootingBarPitch, "20");
  f.click(sn::kFootingStepButton);
  Type(f, {{sn::kBeamSpanL, "364"}, {sn::kBeamHeightH, "60"}});
  f.choose(sn::kTopBar, 1);
  f.choose(sn::kBottomBar, 1);
  f.check(sn::kShearRebar, true);
  f.type(sn::kStirrupPitch, "20");
  f.click(sn::kBeamStepButton);
}

// Step ③ of the worked mat: a 3.64 m opening under a 30 × 60 beam with B' 1.5 m,
// the second main bar top and bottom and hooked stirrups at 20 cm.
void MatBeamStep(fundolo::Form& f) {
  Type(f, {{mn::kBeamL, "364"}, {mn::kBeamB, "30"}, {mn::kBeamH, "60"}, {mn::kBPrime, "150"}});
  f.choose(mn::kTopMainBars, 1);
  f.choose(mn::kBottomMainBars, 1);
  f.check(mn::kStirrupHooks, true);
  f.choose(mn::kStirrup, 2);
  f.type(mn::kStirrupSpacing, "20");
  f.click(mn::kBeamStepButton);
}

// The worked mat with "D10,D13" below in the Lx direction and stirrups.
void MatSteps(fundolo::Form& f) {
  Type(f, {{mn::kLoadW, "100"},
           {mn::kLx, "300"},
           {mn::kLy, "500"},
           {mn::kSlabD, "15"},
           {mn::kDf, "30"},
           {mn::kQa, "20"}});
  f.click(mn::kContactPressureStepButton);
  f.choose(mn::kTopBarLx, 2);
  f.choose(mn::kBottomBarLx, 1);
  Type(f, {{mn::kTopSpacingLx, "20"},
           {mn::kTopSpacingLy, "15"},
           {mn::kBottomSpacingLx, "20"},
           {mn::kBottomSpacingLy, "20"}});
  f.click(mn::kSlabStepButton);
  MatBeamStep(f);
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
  // The menus of the tool bar, with their keys.
  for (auto [menu, name] : {std::pair{w.fileMenu(), "layout-menu-file.png"},
                            std::pair{w.editMenu(), "layout-menu-edit.png"},
                            std::pair{w.viewMenu(), "layout-menu-view.png"}}) {
    menu->adjustSize();
    ok = Save(*menu, dir, name) && ok;
  }
  // The same at 150 % and 200 %, on a desktop that holds them: the layout as at
  // 100 %, every length half as long again or twice as long.
  w.setDesktopArea(QRect(0, 0, 3840, 2160));
  w.setZoomPercent(150);
  ok = Save(w, dir, "layout-strip-steps-150.png") && ok;
  w.setZoomPercent(200);
  ok = Save(w, dir, "layout-strip-steps-200.png") && ok;
  w.setZoomPercent(100);
  w.setDesktopArea(QRect());
  f.check(sn::kEccentric, true);
  f.click(sn::kFootingStepButton);
  Type(f, {{sn::kLeftSpan, "364"},
           {sn::kLeftClearSpan, "349"},
           {sn::kRightSpan, "273"},
           {sn::kRightClearSpan, "259"}});
  f.click(sn::kBeamStepButton);
  ok = Save(w, dir, "layout-strip-eccentric-steps.png") && ok;
  f.click(sn::kTextViewButton);
  ok = Save(w, dir, "layout-strip-eccentric-text.png") && ok;
  f.click(sn::kTextViewButton);

  f.click(sn::kSheetName);
  MatSteps(f);
  ok = Save(w, dir, "layout-mat-support0.png") && ok;
  const char* const blocks[] = {"layout-mat-support1.png", "layout-mat-support2.png",
                                "layout-mat-support3.png"};
  for (int item = 1; item <= 3; ++item) {
    f.choose(mn::kSupportCondition, item);
    f.click(mn::kSlabStepButton);
    ok = Save(w, dir, blocks[item - 1]) && ok;
  }
  f.choose(mn::kSupportCondition, 0);
  f.check(mn::kSingleMesh, true);
  f.click(mn::kSlabStepButton);
  ok = Save(w, dir, "layout-mat-single-mesh.png") && ok;
  f.check(mn::kSingleMesh, false);
  f.click(mn::kSlabStepButton);
  f.click(mn::kTextViewButton);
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

  // The strip sheet's worked example: typed, then step ① …
  f.click(fundolo::form_names::kStripSheetButton);
  Type(f, {{sn::kTitle, "A邸 X1通り"},
           {sn::kLoadW, "50"},
           {sn::kLengthL, "1000"},
           {sn::kFootingWidthB, "45"},
           {sn::kBearingFe, "30"},
           {sn::kDepthDf, "24"},
           {sn::kFootingThicknessD, "15"},
           {sn::kRiseWidthB, "15"}});
  ok = Save(w, dir, "strip-typed.png") && ok;
  f.click(sn::kContactPressureStepButton);
  ok = Save(w, dir, "strip-step1.png") && ok;

  // … step ② with D13 at 20 cm, which hands B and b to the beam …
  f.choose(sn::kFootingBar, 1);
  f.type(sn::kFootingBarPitch, "20");
  f.click(sn::kFootingStepButton);
  // … and step ③ over an opening of 3.64 m with 1-D13 top and bottom.
  Type(f, {{sn::kBeamSpanL, "364"}, {sn::kBeamHeightH, "60"}});
  f.choose(sn::kTopBar, 1);
  f.choose(sn::kBottomBar, 1);
  f.click(sn::kBeamStepButton);
  ok = Save(w, dir, "strip-step3.png") && ok;

  // W changed after the steps: the results it made stale are marked, then
  // recalculated with "すべて計算".
  f.type(sn::kLoadW, "200");
  w.trust().refresh();
  ok = Save(w, dir, "strip-stale.png") && ok;
  f.type(sn::kLoadW, "50");
  f.runAction("RecalcAllAction");
  w.trust().refresh();

  // The text view beside the sheet, with the report figures below it.
  if (f.model.onClick.count(sn::kTextViewButton)) {
    f.click(sn::kTextViewButton);
    ok = Save(w, dir, "strip-text.png") && ok;
    f.click(sn::kTextViewButton);
  }

  // The eccentric footing with its torsion check.
  if (f.model.onClick.count(sn::kEccentric)) {
    f.check(sn::kEccentric, true);
  } else {
    f.model.eccentricMode = "1";
    f.strip.ApplyLayout();
  }
  f.click(sn::kFootingStepButton);
  Type(f, {{sn::kLeftSpan, "364"},
           {sn::kLeftClearSpan, "349"},
           {sn::kRightSpan, "273"},
           {sn::kRightClearSpan, "259"}});
  f.click(sn::kBeamStepButton);
  ok = Save(w, dir, "strip-eccentric.png") && ok;
  if (f.model.onClick.count(sn::kEccentric)) {
    f.check(sn::kEccentric, false);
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
  f.click(sn::kSheetName);
  ok = Save(w, dir, "mat.png") && ok;
  Type(f, {{mn::kTitle, "B邸"},
           {mn::kLoadW, "100"},
           {mn::kLx, "300"},
           {mn::kLy, "500"},
           {mn::kSlabD, "15"},
           {mn::kDf, "30"},
           {mn::kQa, "20"}});
  f.click(mn::kContactPressureStepButton);
  Type(f, {{mn::kTopSpacingLx, "20"},
           {mn::kTopSpacingLy, "20"},
           {mn::kBottomSpacingLx, "20"},
           {mn::kBottomSpacingLy, "20"}});
  f.click(mn::kSlabStepButton);
  MatBeamStep(f);
  ok = Save(w, dir, "mat-step3.png") && ok;

  // The design assist on a strip footing too narrow for its load: widening B
  // makes the footing slab fail, and the beam's shear fails on its own.
  f.click(fundolo::form_names::kStripSheetButton);
  f.click(sn::kFootingResetButton);
  f.click(sn::kBeamResetButton);
  Type(f, {{sn::kTitle, "C邸 Y2通り"},
           {sn::kLoadW, "300"},
           {sn::kLengthL, "1000"},
           {sn::kFootingWidthB, "90"},
           {sn::kBearingFe, "30"},
           {sn::kDepthDf, "24"},
           {sn::kFootingThicknessD, "15"},
           {sn::kRiseWidthB, "15"},
           {sn::kFootingBarPitch, "35"}});
  f.click(sn::kContactPressureStepButton);
  f.click(sn::kFootingStepButton);
  Type(f, {{sn::kBeamSpanL, "364"}, {sn::kBeamHeightH, "60"}});
  f.choose(sn::kTopBar, 7);
  f.choose(sn::kBottomBar, 7);
  f.click(sn::kBeamStepButton);
  w.designAssist().open();
  if (auto* d = w.designAssist().dialog()) {
    ok = Save(*d, dir, "design-assist.png") && ok;
    d->close();
  }

  // The ground survey of the same sheet: two points of a screw-weight sounding
  // test, the second with self-sinking rows.
  f.stripGround.points = {
      {"1",
       {{0.25, 1.00, 12, ""}, {0.50, 1.00, 8, ""}, {0.75, 1.00, 10, ""}, {1.00, 1.00, 12, ""},
        {1.25, 1.00, 16, "ジャリジャリ"}, {1.50, 1.00, 20, ""}, {1.75, 1.00, 24, ""},
        {2.00, 1.00, 30, ""}, {2.25, 1.00, 44, "ガリガリ"}, {2.50, 1.00, 60, ""}}},
      {"2",
       {{0.25, 1.00, 6, ""}, {0.50, 0.75, 0, "自沈"}, {0.75, 1.00, 4, ""}, {1.00, 1.00, 8, ""},
        {1.25, 1.00, 10, ""}, {1.50, 1.00, 12, ""}, {1.75, 1.00, 14, ""}, {2.00, 1.00, 16, ""},
        {2.25, 1.00, 18, ""}, {2.50, 1.00, 20, ""}, {3.00, 0.50, 0, "急激な自沈"},
        {3.25, 1.00, 24, ""}}}};
  {
    fundolo::gui::GroundSurveyDialog survey(f, true, &w);
    ok = Save(survey, dir, "sws-dialog.png") && ok;
  }

  // The guide's worked house project beside its first line, when the folder the
  // tool runs in holds it (help-screenshots.sh copies it there).
  if (QFileInfo::exists(QStringLiteral("house/山田邸.fundolo"))) {
    fundolo::gui::ProjectPanel& project = w.projectPanel();
    if (project.open(QStringLiteral("house/山田邸.fundolo"))) {
      while (project.refreshing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
      project.openLine(0);
      while (project.refreshing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
      project.table()->setCurrentCell(0, fundolo::gui::ProjectPanel::kLabel);
      ok = Save(w, dir, "project-panel.png") && ok;
      project.closeProject();
    }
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

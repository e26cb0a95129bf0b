// The steps ①②③ of both sheets as the user runs them: the click goes through the
// form of the real main window (offscreen), and the time includes the view
// following the model and the window painting what changed.
//   step_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_setup.h"
#include "app/main_window.h"

namespace fundolo {

// The window goes before the application does (main), so it is not a static.
std::unique_ptr<gui::MainWindow> theWindow;

namespace {

// The boxes a step shows are kept, not shown: a modal dialog would stop the clock.
class Boxes : public MessageSink {
 public:
  std::vector<Message> shown;
  void show(const Message& m) override { shown.push_back(m); }
  bool confirm(const Message&) override { return false; }
};

using Typed = std::vector<std::pair<const char*, const char*>>;

struct SheetSteps {
  const char* screen;  // the start-screen button of the sheet
  Typed inputs;        // the worked example
  const char* steps[3];
  // Two loads, taken in turn, so that every run writes new values into the cells.
  const char* loadField;
  const char* loads[2];
};

const SheetSteps kStrip{
    "Panel3",
    {{"Edit34", "北側 通り1"}, {"Edit2", "1000"}, {"Edit3", "45"}, {"Edit4", "30"},
     {"Edit5", "24"}, {"Edit6", "15"}, {"Edit15", "15"}, {"Edit8", "20"},
     {"Edit10", "364"}, {"Edit13", "60"}},
    {"Button3", "Button1", "Button5"},
    "Edit1",
    {"50", "51"},
};

const SheetSteps kMat{
    "Panel210",
    {{"Edit41", "べた基礎 A棟"}, {"Edit21", "364"}, {"Edit22", "728"}, {"Edit25", "15"},
     {"Edit26", "30"}, {"Edit23", "50"}, {"Edit28", "20"}, {"Edit31", "20"},
     {"Edit30", "15"}, {"Edit42", "20"}, {"Edit33", "364"}, {"Edit35", "15"},
     {"Edit36", "60"}, {"Edit39", "20"}, {"Edit44", "182"}},
    {"Button6", "Button7", "Button10"},
    "Edit20",
    {"1000", "1010"},
};

// One shown main window for the whole run, as a user has it.
Boxes& TheBoxes() {
  static Boxes boxes;
  return boxes;
}

gui::MainWindow& Window() {
  if (!theWindow) theWindow = [] {
    auto window = std::make_unique<gui::MainWindow>(&TheBoxes());
    window->show();
    QElapsedTimer t;
    t.start();
    while (!window->windowHandle() || !window->windowHandle()->isExposed()) {
      QCoreApplication::processEvents();
      if (t.elapsed() > 5000) break;
    }
    return window;
  }();
  return *theWindow;
}

// The view follows the model at once; the painting waits for the event loop.
void Paint() { QCoreApplication::processEvents(); }

void Prepare(const SheetSteps& s) {
  Form& f = Window().form();
  f.click(s.screen);
  for (const auto& [name, text] : s.inputs) f.type(name, text);
  if (&s == &kMat) {
    f.choose("ComboBox5", 1);
    f.choose("ComboBox7", 1);
    f.choose("ComboBox12", 2);
    f.check("CheckBox2", true);
    f.choose("ComboBox8", 1);
    f.choose("ComboBox9", 4);
  } else {
    f.choose("ComboBox1", 1);
    f.choose("ComboBox2", 1);
    f.choose("ComboBox3", 4);
  }
  f.type(s.loadField, s.loads[0]);
  for (const char* step : s.steps) f.click(step);
  Paint();
}

// Runs step k of the sheet: the steps before it (with the other load) set the
// cells it reads outside the clock; the click and the painting are timed.
void RunStep(benchmark::State& state, const SheetSteps& s, int k) {
  Prepare(s);
  Form& f = Window().form();
  std::size_t run = 0;
  for (auto _ : state) {
    f.type(s.loadField, s.loads[++run % 2]);
    for (int before = 0; before < k; ++before) f.click(s.steps[before]);
    Paint();
    const auto start = std::chrono::steady_clock::now();
    f.click(s.steps[k]);
    Paint();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  // A step that stopped with a box did not do all its work.
  if (!TheBoxes().shown.empty())
    state.SkipWithError(("a step showed \"" + TheBoxes().shown.front().text + "\"").c_str());
}

void BM_Strip1(benchmark::State& s) { RunStep(s, kStrip, 0); }
void BM_Strip2(benchmark::State& s) { RunStep(s, kStrip, 1); }
void BM_Strip3(benchmark::State& s) { RunStep(s, kStrip, 2); }
void BM_Mat1(benchmark::State& s) { RunStep(s, kMat, 0); }
void BM_Mat2(benchmark::State& s) { RunStep(s, kMat, 1); }
void BM_Mat3(benchmark::State& s) { RunStep(s, kMat, 2); }

BENCHMARK(BM_Strip1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Strip2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Strip3)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mat1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mat2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mat3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fundolo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  fundolo::gui::SetUpApplication(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fundolo::theWindow.reset();
  return 0;
}

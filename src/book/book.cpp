/*
 * Gathers what each saved sheet contributes to the document and reduces the whole to an exit
 * status. A file is opened in a headless window, its steps are replayed on a copy to see whether
 * the shown results still hold, and its report, load take-off and ground survey are then taken
 * from the opened window and the companion files. Batches run this on several threads, each result
 * going to the slot of its path, so the order of the input is kept. The name ordering at the end
 * works on paths alone.
 */
#include "book/book.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "checks/headless.h"
#include "form/load_companion.h"
#include "checks/staleness.h"
#include "files/text_file.h"
#include "ground/sws_csv.h"
#include "mat/mat_names.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo::book {

namespace {

// The two windows show the same: every control's text, colour and visibility.
bool ShowsSame(const Model& a, const Model& b) {
  const auto& x = a.controls.all();
  const auto& y = b.controls.all();
  // Controls are compared by position, so the counts must agree before y is indexed by x's range.
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const Control& c = *x[i];
    const Control& d = *y[i];
    if (c.name() != d.name() || c.text() != d.text() || c.fontColor() != d.fontColor() ||
        c.visible() != d.visible())
      return false;
  }
  return true;
}

}  // namespace

bool BookFile::passes() const {
  // all_of is true for an empty list, so a file without checks is turned away here. Failing rules
  // do not count against the file.
  if (unreadable || needsRecalculation || checks.empty()) return false;
  return std::all_of(checks.begin(), checks.end(), [](const CheckResult& c) { return c.ok(); });
}

const CheckResult* BookFile::largest() const {
  const CheckResult* best = nullptr;
  for (const CheckResult& c : checks)
    if (c.ratio && (!best || *c.ratio > *best->ratio)) best = &c;
  return best;
}

BookFile PrepareBookFile(const std::string& path) {
  BookFile f;
  f.path = path;
  f.name = PathToUtf8(PathFromUtf8(path).filename());
  // With an error code, a failing file system query counts as false instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(PathFromUtf8(path), ec)) {
    f.unreadable = std::filesystem::exists(PathFromUtf8(path), ec) ? "ファイルではありません"
                                                                   : "ファイルが見つかりません";
    return f;
  }
  HeadlessForm w(path);
  // A value from OpenFile is the error message, so the assignment is also the test. The early
  // returns leave only path, name and the reason set.
  if ((f.unreadable = OpenFile(w))) return f;
  f.sheet = w.form.screen();
  const Model& m = w.form.model;
  f.title = SheetTitle(m, f.sheet);

  // The steps pressed again on a copy: the file itself keeps what it shows. When
  // the copy then shows exactly what the file shows, its checks are the file's,
  // with the values a step keeps only in memory (the torsion ratios) as well.
  std::unique_ptr<HeadlessForm> copy = CopyOf(w.form);
  // The rules read the inputs only, which the steps leave as they are.
  f.rules = RuleChecks(m, f.sheet);
  const StepsRun run = RunSteps(*copy);
  if (run.failedStep) {
    f.needsRecalculation = true;
    f.recalculationNote = run.failedCaption + ": " + BoxTexts(run.boxes);
  } else {
    f.needsRecalculation = !ShowsSame(m, copy->form.model);
  }
  if (f.needsRecalculation) {
    f.checks = SheetChecks(m, f.sheet, 0);
    // A value that a step keeps only in memory is not in the file: such a check
    // shows no value and no ratio rather than the zero of a fresh window.
    std::unique_ptr<HeadlessForm> probe = CopyOf(w.form);
    // Every remembered value is shifted by a large amount and the checks are read again. A left
    // side whose text moves with it must come from memory, so its value and ratio are dropped; the
    // others stay.
    for (const auto& [name, value] : probe->form.model.memory.all())
      probe->form.model.memory[name] = value + 7654321.0;
    const std::vector<CheckResult> probed = SheetChecks(probe->form.model, f.sheet, 0);
    for (std::size_t i = 0; i < f.checks.size() && i < probed.size(); ++i) {
      if (probed[i].left != f.checks[i].left) {
        f.checks[i].left.clear();
        f.checks[i].ratio.reset();
      }
    }
  } else {
    f.checks = SheetChecks(copy->form.model, f.sheet, 0);
  }

  w.desk.boxes.clear();
  // Printing runs on the opened window, not on the recalculated copy, so the report shows the
  // results the file holds.
  w.form.runAction("PrintAction");
  f.job = std::move(w.desk.job);
  // The file's own pages in the document carry the mark of its row too.
  if (f.job && f.needsRecalculation) f.job->staleLine = StalePageLine(StaleSteps(w.form));
  // A file can need recalculation without StaleSteps yielding a line; the general mark then keeps
  // its pages from looking current.
  if (f.job && f.needsRecalculation && f.job->staleLine.empty()) f.job->staleLine = "再計算が必要";

  const LoadKind kind = f.sheet == Screen::Strip ? LoadKind::Strip : LoadKind::Mat;
  LoadFileRead loads = ReadLoadCompanion(PathFromUtf8(path), kind);
  if (loads.status == LoadFileRead::Status::Read) f.loads = TakeOffOf(loads.lines);

  const SwsRead sws = ReadSwsCompanion(PathFromUtf8(path));
  // A successful read without points leaves the survey unset. A failed read still makes one, so
  // that its error gets a page.
  if (!sws.ok() || !sws.survey.empty()) {
    BookSurvey s;
    s.ground = {sws.survey, sws.groundLevel, {}, {}};
    s.error = sws.error;
    s.df = m.text(f.sheet == Screen::Strip ? strip_names::kDepthDf : mat_names::kDf);
    // Each test runs only while no error is set, so the first one is kept. Reaching ComputeSws
    // without an error also means that base holds a value.
    if (s.error.empty() && !IsNumber(s.df))
      s.error = "根入深さ Df \"" + s.df + "\" が数値ではありません";
    const auto base = s.error.empty() ? SwsBaseDepth(ParseNumber(s.df), s.ground.groundLevel)
                                      : std::optional<double>();
    if (s.error.empty() && !base) s.error = "根入深さ Df \"" + s.df + "\" が大きすぎます";
    if (s.error.empty()) s.result = ComputeSws(s.ground.points, *base);
    f.survey = std::move(s);
  }
  if (f.job) f.job->loadMismatch = LoadMismatch(w.form);
  if (loads.status == LoadFileRead::Status::Unreadable) f.loadsError = loads.error;
  return f;
}

std::vector<BookFile> PrepareBookFiles(const std::vector<std::string>& paths, unsigned threads) {
  std::vector<BookFile> out(paths.size());
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, paths.size()));
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic counter hands each index to one worker, and out is never resized, so the slots
    // need no lock.
    for (std::size_t i; (i = next++) < paths.size();) {
      try {
        out[i] = PrepareBookFile(paths[i]);
      } catch (const std::exception& e) {
        // An exception leaving a thread would end the program, so it becomes an unreadable row and
        // the other files go on.
        out[i].path = paths[i];
        out[i].name = PathToUtf8(PathFromUtf8(paths[i]).filename());
        out[i].unreadable = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  // The calling thread works too, so 4 threads start 3 here. An empty list starts none, and work
  // returns at once.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return out;
}

int BookStatus(const Book& book) {
  int status = 0;
  for (const BookFile& f : book.files) {
    // An unreadable file outranks failed checks, whichever comes first in the list.
    if (f.unreadable) return 2;
    if (!f.passes()) status = 1;
  }
  return status;
}

std::string DateText(const std::tm& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.tm_year + 1900, date.tm_mon + 1,
                date.tm_mday);
  return text;
}

bool NameBefore(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei])) ++ei;
      while (ej < b.size() && digit(b[ej])) ++ej;
      // Leading zeros do not count; a longer run of digits is the larger number.
      std::size_t si = i, sj = j;
      while (si + 1 < ei && a[si] == '0') ++si;
      while (sj + 1 < ej && b[sj] == '0') ++sj;
      // Digits are compared as text, so a long run cannot overflow a number. X2 against X10 is
      // decided by 1 digit against 2; 007 and 7 are equal and the scan goes on behind them.
      const std::string_view da(a.data() + si, ei - si), db(b.data() + sj, ej - sj);
      if (da.size() != db.size()) return da.size() < db.size();
      if (da != db) return da < db;
      i = ei;
      j = ej;
      continue;
    }
    // Bytes of UTF-8 above 127 would be negative in a signed char and sort before ASCII.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  // One name is used up, so the one with nothing left comes first; equal remainders give false.
  return a.size() - i < b.size() - j;
}

void SortByName(std::vector<std::string>& paths) {
  std::stable_sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
    const std::string na = PathToUtf8(PathFromUtf8(a).filename());
    const std::string nb = PathToUtf8(PathFromUtf8(b).filename());
    if (NameBefore(na, nb)) return true;
    if (NameBefore(nb, na)) return false;
    // Names that tie, such as A7 and A007, fall back to the whole path, which makes the order
    // independent of the input.
    return a < b;
  });
}

}  // namespace fundolo::book

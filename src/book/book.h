#pragma once
// The calculation document of a whole house ("計算書"): a cover, a summary table
// of every file with its verdicts and utilisation ratios, then each file's report
// pages exactly as the print command makes them, and its load take-off when the
// file has a companion load file. This part gathers what the pages show; the
// pages themselves are book/book_pages.h.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "checks/sheet_checks.h"
#include "form/form.h"
#include "loads/load_companion.h"
#include "report/print_job.h"

namespace fundolo::book {

// The program as the cover and the PDF's creator name it.
inline constexpr const char* kProgramName = "Fundolo　ver0.7l";
// The title when the user gives none.
inline constexpr const char* kDefaultTitle = "基礎計算書";
// The mark of a file whose shown results are not what its steps give now.
inline constexpr const char* kNeedsRecalculation = "再計算が必要";

// The ground survey kept beside a file (NAME.sws.csv), evaluated for the Df its
// sheet holds.
struct BookSurvey {
  GroundSurvey ground;
  std::string df;     // the sheet's Df as typed, cm
  SwsResult result;   // empty when there is an error
  std::string error;  // why the survey could not be read or evaluated
};

// One file of the document.
struct BookFile {
  std::string path;  // as given
  std::string name;  // the file name without its folder
  // Why the file could not be read; it then has a row and no pages.
  std::optional<std::string> unreadable;
  Screen sheet = Screen::Start;
  std::string title;  // the title typed in the sheet
  // The checks as the file shows them: the document prints what the file holds.
  std::vector<CheckResult> checks;
  // The rules beside the calculation, from the file's inputs; its report prints
  // them on a page of their own, the summary counts them.
  std::vector<CheckResult> rules;
  // Pressing the steps again gives other check lines than the file holds (it was
  // edited and not recalculated), or a step then stops with a message.
  bool needsRecalculation = false;
  std::string recalculationNote;  // the message of a step that stopped, if any
  // The report as the print command prepares it, figures drawn from the file.
  std::optional<ReportJob> job;
  // The rows of the file's companion load file, when it has one.
  std::optional<LoadTakeOff> loads;
  // Its ground survey, when it has one: a page "地盤調査 (SWS)" follows.
  std::optional<BookSurvey> survey;
  // Why a companion load file there is could not be read (too large, denied); the
  // book is made without its load pages.
  std::string loadsError;

  bool passes() const;
  // The largest ratio of the file's checks, nullptr when none has one.
  const CheckResult* largest() const;
};

// Opens the file headless as Open does, reads its checks, presses the steps on a
// copy to tell whether it needs recalculating, and prepares its report. Touches
// nothing another file's preparation touches: safe on a thread of its own.
BookFile PrepareBookFile(const std::string& path);

// Prepares every file on up to `threads` threads (0: one per core), in order.
std::vector<BookFile> PrepareBookFiles(const std::vector<std::string>& paths, unsigned threads = 0);

struct Book {
  std::string title;  // empty gives kDefaultTitle
  std::tm date{};     // the cover's date
  // Lines the cover prints below the title (a house project's name, address,
  // designer, storeys and ground), at most five.
  std::vector<std::string> coverLines;
  std::vector<BookFile> files;

  std::string shownTitle() const { return title.empty() ? kDefaultTitle : title; }
};

// 0 when every check of every file passes, 1 when one fails or a file needs
// recalculating, 2 when a file could not be read.
int BookStatus(const Book& book);

// "2026/12/21".
std::string DateText(const std::tm& date);

// File names in the order people sort them: runs of digits by their value, so
// that X2 comes before X10; otherwise byte by byte.
bool NameBefore(const std::string& a, const std::string& b);
// The files sorted by their names (--sort name): by file name, then by path.
void SortByName(std::vector<std::string>& paths);

}  // namespace fundolo::book

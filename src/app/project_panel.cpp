/*
 * Keeps a list of sheet files as one project, shows each line's verdict in a table beside the
 * sheet, and recalculates or prints them together. Two vectors run in parallel by row:
 * project_.lines, which save() writes to the project file, and lines_, the summaries last read
 * from the sheets' files. refresh() reads the summaries on a thread and hands them to show(),
 * which refills the table. Edits change project_ first, then save, then redraw. generation_
 * decides which refresh may still report.
 */
#include "app/project_panel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

#include "app/book_dialog.h"
#include "app/main_window.h"
#include "app/project_settings_dialog.h"
#include "cli/batch.h"
#include "files/text_file.h"
#include "form/changes.h"

namespace fundolo::gui {

namespace {

namespace fs = std::filesystem;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// In the order of the cells that show() fills; a column moved here must move there and among the
// column constants too.
constexpr const char* kColumnTitle[ProjectPanel::kColumns] = {
    "順", "ラベル", "シート", "判定を決める検定", "検定比", "判定", "印"};
const char* kProjectFilter = "物件ファイル (*.fundolo)";

// A line's marks as the panel writes them: the stale mark first.
std::string Marks(const project::LineSummary& s) {
  // The separator is written only once something stands before it, so a single mark comes out bare
  // and two as "a、b". Stale steps count only for a line whose file was read.
  std::string marks;
  auto add = [&](const std::string& m) { marks += (marks.empty() ? "" : "、") + m; };
  if (s.state == project::LineState::Read && !s.staleSteps.empty()) add(book::kNeedsRecalculation);
  for (const std::string& m : s.marks) add(m);
  return marks;
}

// What a line says in the summary after "すべて計算し直す": its verdict and
// governing ratio.
std::string Brief(const project::LineSummary& s) {
  // A line without a governing check gives its verdict alone. recalculateAll() compares these
  // texts from before and after, so whatever is added here also counts as a change there.
  const CheckResult* g = s.governing();
  return s.verdict() + (g ? " " + FormatRatio(*g) : "");
}

}  // namespace

// Builds the widgets and their connections, and ends hidden with no project; open() is what brings
// the panel up.
ProjectPanel::ProjectPanel(MainWindow& window, MessageSink& messages)
    : QWidget(&window), window_(window), messages_(messages) {
  setObjectName(QStringLiteral("ProjectPanel"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("ProjectHeader"));
  header_->setWordWrap(true);
  layout->addWidget(header_);
  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName(QStringLiteral("ProjectLines"));
  QStringList titles;
  for (const char* t : kColumnTitle) titles << QString::fromUtf8(t);
  table_->setHorizontalHeaderLabels(titles);
  table_->verticalHeader()->hide();
  // The label is typed in place (F2); a double-click opens the line.
  table_->setEditTriggers(QAbstractItemView::EditKeyPressed);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnWidth(kOrder, 32);
  table_->setColumnWidth(kLabel, 96);
  table_->setColumnWidth(kSheet, 64);
  table_->setColumnWidth(kGoverning, 110);
  table_->setColumnWidth(kRatio, 52);
  table_->setColumnWidth(kVerdict, 76);
  layout->addWidget(table_, 1);
  auto* lineButtons = new QHBoxLayout;
  auto* buttons = new QHBoxLayout;
  // The object name is set apart from the caption, so a button can be found by name whatever its
  // text says.
  auto button = [&](QHBoxLayout* row, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
  };
  up_ = button(lineButtons, "ProjectUp", "上へ");
  down_ = button(lineButtons, "ProjectDown", "下へ");
  remove_ = button(lineButtons, "ProjectRemove", "物件から外す");
  locate_ = button(lineButtons, "ProjectLocate", "ファイルの場所を指定");
  settings_ = button(buttons, "ProjectSettingsButton", "物件の設定…");
  recalc_ = button(buttons, "ProjectRecalcAll", "すべて計算し直す");
  book_ = button(buttons, "ProjectBook", "計算書の作成");
  close_ = button(buttons, "ProjectClose", "物件を閉じる");
  layout->addLayout(lineButtons);
  layout->addLayout(buttons);
  // The line buttons pass the table's current row, which is -1 when nothing is selected; the
  // methods called check the range themselves. For "下へ" that means row -1 is refused although its
  // target, -1 + 1 = 0, would be a valid row.
  connect(up_, &QPushButton::clicked, this, [this] { moveLine(table_->currentRow(), -1); });
  connect(down_, &QPushButton::clicked, this, [this] { moveLine(table_->currentRow(), +1); });
  connect(remove_, &QPushButton::clicked, this, [this] { removeLine(table_->currentRow()); });
  connect(settings_, &QPushButton::clicked, this, &ProjectPanel::editSettings);
  // Takes over a label typed in the table. The signal comes for a change to any cell, hence the
  // column test, and show() blocks it while it fills the rows. Text that is blank after trimming,
  // or equal to the label, is not written to the project.
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    const int row = item->row();
    if (item->column() != kLabel || row < 0 || row >= static_cast<int>(project_.lines.size()))
      return;
    std::string& label = project_.lines[static_cast<std::size_t>(row)].label;
    const std::string typed = item->text().trimmed().toStdString();
    if (typed.empty() || typed == label) return;
    label = typed;
    save();
  });
  connect(recalc_, &QPushButton::clicked, this, &ProjectPanel::recalculateAll);
  connect(book_, &QPushButton::clicked, this, &ProjectPanel::makeBook);
  connect(locate_, &QPushButton::clicked, this, [this] { locateLine(table_->currentRow()); });
  connect(close_, &QPushButton::clicked, this, &ProjectPanel::closeProject);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openLine(row); });
  connect(table_, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });

  // The three file questions are held as callables and answer with a path; an empty one means the
  // dialog was cancelled, and the callers then do nothing.
  askProjectToOpen = [this] {
    return QFileDialog::getOpenFileName(&window_, QStringLiteral("物件を開く"), {},
                                        QString::fromUtf8(kProjectFilter));
  };
  askProjectToCreate = [this] {
    QString path = QFileDialog::getSaveFileName(&window_, QStringLiteral("物件を新規作成"), {},
                                                QString::fromUtf8(kProjectFilter));
    // The extension is added to a name typed without it, so "house" becomes "house.fundolo". The
    // comparison is case-sensitive.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(project::kExtension)))
      path += QLatin1String(project::kExtension);
    return path;
  };
  // Starts in the folder where the missing file was expected.
  askLineFile = [this](const QString& missing) {
    return QFileDialog::getOpenFileName(&window_, QStringLiteral("ファイルの場所を指定"),
                                        QFileInfo(missing).absolutePath(),
                                        QStringLiteral("データファイル (*.nuk *.bek)"));
  };
  // Hidden explicitly, since a child widget would otherwise appear together with its window.
  hide();
  updateButtons();
}

ProjectPanel::~ProjectPanel() {
  // A refresh still reading finishes before what it reports to goes.
  for (const QPointer<QThread>& t : threads_) {
    // The pointer is null if the thread object has already been deleted.
    if (!t) continue;
    t->wait();
    // A thread still in the list has not had its finished handler run, and that handler will not
    // run once the panel is gone, so its deleteLater() cannot be relied on here.
    delete t.data();
  }
}

// Carries out the project commands by action name; other names are ignored.
void ProjectPanel::runAction(const std::string& name) {
  if (name == "ProjectOpenAction") {
    if (const QString path = askProjectToOpen(); !path.isEmpty()) open(path);
  } else if (name == "ProjectNewAction") {
    if (const QString path = askProjectToCreate(); !path.isEmpty()) create(path);
  } else if (name == "ProjectAddAction") {
    addShownSheet();
  }
}

fs::path ProjectPanel::file() const { return PathFromUtf8(path_.toStdString()); }

// Throws std::out_of_range for a row outside the project, through at(); callers check the row
// first.
QString ProjectPanel::lineFile(int row) const {
  return Text(
      PathToUtf8(project::LineFile(file(), project_.lines.at(static_cast<std::size_t>(row)))));
}

// Reads into a local project, so that a file that cannot be read leaves the open project and the
// table as they were. Returns false after showing the reason.
bool ProjectPanel::open(const QString& path) {
  project::Project p;
  try {
    p = project::ReadProject(PathFromUtf8(path.toStdString()));
  } catch (const project::ProjectError& e) {
    messages_.show(Message{e.what(), MessageIcon::Error, ""});
    return false;
  }
  project_ = std::move(p);
  // Set before updateHeader() and refresh(), which both use file(). The path is made absolute so
  // that it does not depend on the working directory later.
  path_ = QFileInfo(path).absoluteFilePath();
  // The old summaries go at once: they belong to the previous project, and the new ones arrive
  // only when the thread has finished.
  lines_.clear();
  table_->setRowCount(0);
  updateHeader();
  // Qualified because show() in this class is the method that fills the table.
  QWidget::show();
  window_.sidePanelChanged();
  if (projectUsed) projectUsed(path_);
  window_.form().projectOpened(path_.toStdString());
  emit houseChanged();
  // Needed although showEvent() refreshes too: a panel already visible gets no show event when
  // another project is opened. Where both run, the later call has the higher generation and its
  // result is the one shown.
  refresh();
  return true;
}

// Writes a project with no lines and then opens it by the usual way, so a new project is read back
// from its file like any other. The name drops only the last suffix: "house.v2.fundolo" gives
// "house.v2".
bool ProjectPanel::create(const QString& path) {
  project::Project p;
  p.name = QFileInfo(path).completeBaseName().toStdString();
  if (const auto why = project::WriteProject(PathFromUtf8(path.toStdString()), p)) {
    messages_.show(Message{*why, MessageIcon::Error, ""});
    return false;
  }
  return open(path);
}

// Writes project_ to its file and shows the reason if that fails. It does not undo anything: a
// caller that changed project_ keeps the earlier state and puts it back on false.
bool ProjectPanel::save() {
  if (const auto why = project::WriteProject(file(), project_)) {
    messages_.show(Message{*why, MessageIcon::Error, ""});
    return false;
  }
  return true;
}

// Adds the file of the sheet shown as a new last line. A line refers to a file, so a sheet that
// has never been saved is refused, as is the start screen.
void ProjectPanel::addShownSheet() {
  if (!hasProject()) {
    messages_.show(
        Message{"物件が開かれていません。先に「物件を開く」か「物件を新規作成」をしてください",
                MessageIcon::Information, ""});
    return;
  }
  Form& f = window_.form();
  // The conditional yields a string of its own, so `current` is a copy that lives until the end of
  // the method and not a reference into the form's changes.
  const std::string& current =
      f.screen() == Screen::Start ? std::string() : f.changes->of(f.shownKind()).file;
  if (current.empty()) {
    messages_.show(Message{"物件に加えるには、先にシートをファイルに保存してください",
                           MessageIcon::Information, ""});
    return;
  }
  if (const auto why = project::AddLine(project_, file(), PathFromUtf8(current))) {
    messages_.show(Message{*why, MessageIcon::Information, ""});
    return;
  }
  if (!save()) {
    // Takes back the line that AddLine put at the end, so that the list matches the file again.
    project_.lines.pop_back();
    return;
  }
  refresh();
}

// Asks and saves nothing, as edits are written when they are made. The form gets an empty path,
// which tells it that no project is open.
void ProjectPanel::closeProject() {
  ++generation_;  // a refresh under way reports to nobody
  path_.clear();
  project_ = {};
  lines_.clear();
  table_->setRowCount(0);
  hide();
  window_.form().projectOpened({});
  window_.sidePanelChanged();
  emit houseChanged();
}

// Reads the summaries of all lines on a thread of its own and returns at once. Calls may overlap:
// if a second starts before the first has finished, say generations 4 and 5, the result of 4 is
// dropped when it arrives.
void ProjectPanel::refresh() {
  if (!hasProject()) return;
  const int generation = ++generation_;
  // Shared by the thread's function and the finished handler, so the result outlives whichever of
  // them goes first.
  auto result = std::make_shared<std::vector<project::LineSummary>>();
  // The thread reads copies: the window may change the project meanwhile.
  QThread* thread = QThread::create(
      [result, p = project_, f = file()] { *result = project::SummarizeProject(p, f); });
  ++pending_;
  // With the panel as context the handler runs on the panel's thread, so threads_, pending_ and
  // the table are not touched from the worker. Connected before start(), so that a short run
  // cannot finish unnoticed.
  connect(thread, &QThread::finished, this, [this, thread, result, generation] {
    --pending_;
    threads_.erase(std::remove(threads_.begin(), threads_.end(), thread), threads_.end());
    thread->deleteLater();
    // The bookkeeping above is done for an outdated run as well; only its result is thrown away.
    if (generation == generation_) show(std::move(*result));
  });
  threads_.push_back(thread);
  thread->start();
}

// Reads the lines again when `path` is the file of one of them; FindLine gives a negative index
// for a file outside the project.
void ProjectPanel::fileUsed(const std::string& path) {
  if (hasProject() && project::FindLine(project_, file(), PathFromUtf8(path)) >= 0) refresh();
}

// Makes `lines` the current summaries and refills the table from them. They must be in the order
// of project_.lines and no longer than it, since one row number indexes both.
void ProjectPanel::show(std::vector<project::LineSummary> lines) {
  lines_ = std::move(lines);
  const int current = table_->currentRow();
  const QSignalBlocker quiet(table_);  // filling the table types no label
  table_->setRowCount(static_cast<int>(lines_.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const project::LineSummary& s = lines_[static_cast<std::size_t>(row)];
    const project::Line& line = project_.lines[static_cast<std::size_t>(row)];
    const bool read = s.state == project::LineState::Read;
    const CheckResult* g = s.governing();
    // A line that could not be read shows "-" for its sheet and its problem in the last column,
    // where the marks would stand.
    const std::string cells[kColumns] = {
        std::to_string(row + 1),   line.label,  read ? SheetName(s.sheet) : "-", g ? g->name : "-",
        g ? FormatRatio(*g) : "-", s.verdict(), read ? Marks(s) : s.problem};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(Text(cells[c]));
      if (c != kLabel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setToolTip(read ? Text(PathToUtf8(s.file)) : Text(s.problem));
      if (c == kVerdict) item->setForeground(s.passes() ? QColor(Qt::blue) : QColor(Qt::red));
      if (c == kMarks && !cells[c].empty()) item->setForeground(QColor(Qt::red));
      if (c == kRatio || c == kOrder) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns the item and deletes the one it replaces.
      table_->setItem(row, c, item);
    }
  }
  // Keeps the selection on the same row number if that row still exists. The signals are still
  // blocked here, so the buttons have to be updated by hand.
  if (current >= 0 && current < table_->rowCount()) table_->setCurrentCell(current, 0);
  updateButtons();
}

void ProjectPanel::updateHeader() {
  const project::Project& p = project_;
  std::string text = "物件: " + (p.name.empty() ? std::string("(名前なし)") : p.name) + "　" +
                     project::StoreysText(p.rules.storeys);
  // At most one bearing is written: the value from the ground survey goes before the one entered
  // in the project.
  if (const auto qa = project::SurveyBearing(p, file()))
    text += "　地盤調査の地耐力 " + FormatNumber(*qa) + " kN/㎡";
  else if (p.ground.bearing)
    text += "　地耐力 " + FormatNumber(*p.ground.bearing) + " kN/㎡";
  if (!p.ground.survey.empty()) text += "　地盤調査 " + p.ground.survey;
  header_->setText(Text(text));
  header_->setToolTip(path_);
}

// Only the locate button depends on lines_, because a missing file is known from a summary alone;
// the others go by project_ and work before the first refresh has reported. With three lines and
// row 2 selected, 2 + 1 < 3 is false, so "下へ" is off and "上へ" is on.
void ProjectPanel::updateButtons() {
  const int row = table_->currentRow();
  const bool missing = row >= 0 && row < static_cast<int>(lines_.size()) &&
                       lines_[static_cast<std::size_t>(row)].state == project::LineState::Missing;
  const int count = static_cast<int>(project_.lines.size());
  const bool line = row >= 0 && row < count;
  locate_->setEnabled(missing);
  up_->setEnabled(line && row > 0);
  down_->setEnabled(line && row + 1 < count);
  remove_->setEnabled(line);
  settings_->setEnabled(hasProject());
  recalc_->setEnabled(!project_.lines.empty());
  book_->setEnabled(!project_.lines.empty());
}

void ProjectPanel::openLine(int row) {
  if (row < 0 || row >= static_cast<int>(project_.lines.size())) return;
  const QString path = lineFile(row);
  // Looks at the disk again instead of at the summary, which may be older than the file's removal.
  if (!QFileInfo(path).isFile()) {
    const std::string q =
        "ファイル \"" + path.toStdString() + "\" が見つかりません。ファイルの場所を指定しますか？";
    if (messages_.confirm(Message{q, MessageIcon::Question, ""})) locateLine(row);
    return;
  }
  window_.openFile(path.toStdString());
}

void ProjectPanel::locateLine(int row) {
  if (row < 0 || row >= static_cast<int>(project_.lines.size())) return;
  const QString chosen = askLineFile(lineFile(row));
  if (chosen.isEmpty()) return;
  const fs::path to = PathFromUtf8(chosen.toStdString());
  const int already = project::FindLine(project_, file(), to);
  // Choosing the file the line already has is allowed; only a file held by another row is refused,
  // so that no two lines share one.
  if (already >= 0 && already != row) {
    messages_.show(Message{"\"" + PathToUtf8(to.filename()) + "\" はすでにこの物件にあります",
                           MessageIcon::Information, ""});
    return;
  }
  const project::Line before = project_.lines[static_cast<std::size_t>(row)];
  project::RelocateLine(project_, file(), static_cast<std::size_t>(row), to);
  if (!save()) {
    project_.lines[static_cast<std::size_t>(row)] = before;
    return;
  }
  refresh();
}

// Recalculates the files of all lines in place, after the questions, and reports which lines
// changed and which failed. It works on this thread from start to end, so the window waits for it.
void ProjectPanel::recalculateAll() {
  if (project_.lines.empty()) return;
  Form& f = window_.form();
  // A sheet shown from one of the lines, with changes, is asked about as usual
  // (once); the lines' files are then recalculated and saved without a question each.
  std::optional<DataKind> shownLine;
  // Both kinds are checked, not just the one shown, since the other may hold unsaved changes to a
  // line's file too. Declining one question stops everything before any file is touched.
  for (DataKind k : {DataKind::Strip, DataKind::Mat}) {
    const std::string& own = f.changes->of(k).file;
    if (own.empty() || project::FindLine(project_, file(), PathFromUtf8(own)) < 0) continue;
    if (!f.askToSave(k)) return;
    if (k == f.shownKind()) shownLine = k;
  }
  const std::string question =
      "物件の " + std::to_string(project_.lines.size()) +
      " 件の通りを ① ② ③ で計算し直して、上書き保存します。よろしいですか？";
  if (!messages_.confirm(Message{question, MessageIcon::Question, "すべて計算し直す"})) return;

  // Read after the questions above, so that changes just saved count as the state before the
  // recalculation.
  const std::vector<project::LineSummary> before = project::SummarizeProject(project_, file());
  std::vector<std::string> failures;
  for (std::size_t i = 0; i < project_.lines.size(); ++i) {
    // Lines whose file was not read are passed over and do not appear among the failures.
    if (before[i].state != project::LineState::Read) continue;
    const std::string path = PathToUtf8(before[i].file);
    // Source and target are the same path: the file is overwritten.
    const batch::RecalcOutcome r = batch::RecalcFile(path, path, false);
    const std::string& label = project_.lines[i].label;
    // One reason per line, the earliest that applies: the file could not be read, a step failed,
    // or the result could not be written.
    if (r.unreadable)
      failures.push_back(label + ": " + *r.unreadable);
    else if (r.steps.failedStep)
      failures.push_back(label + ": " + r.steps.failedCaption + ": " + BoxTexts(r.steps.boxes) +
                         " (保存していません)");
    else if (!r.written)
      failures.push_back(label + ": " + r.writeError);
  }
  std::vector<project::LineSummary> after = project::SummarizeProject(project_, file());

  std::string text = "計算し直しました。";
  std::size_t changed = 0;
  std::string lines;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // The marks are part of the comparison, so a line that keeps its verdict and ratio but loses
    // its stale mark counts as changed. With two such differences among five lines the text says
    // "2 件 (全 5 件)".
    const std::string was =
        Brief(before[i]) + (Marks(before[i]).empty() ? "" : " " + Marks(before[i]));
    const std::string now =
        Brief(after[i]) + (Marks(after[i]).empty() ? "" : " " + Marks(after[i]));
    if (was == now) continue;
    ++changed;
    lines += "\n" + project_.lines[i].label + ": " + was + " → " + now;
  }
  text += "変わった通り " + std::to_string(changed) + " 件 (全 " + std::to_string(after.size()) +
          " 件)" + lines;
  for (const std::string& why : failures) text += "\n" + why;
  if (!lines_.empty() || !after.empty()) show(std::move(after));
  // The sheet shown from a line that was saved follows its new file.
  if (shownLine && !f.modified(*shownLine)) {
    // A copy, so that the name does not hang on the form's entry while the file is being opened.
    const std::string own = f.changes->of(*shownLine).file;
    window_.openFile(own);
  }
  messages_.show(Message{text, failures.empty() ? MessageIcon::Information : MessageIcon::Error,
                         "すべて計算し直す"});
}

// Opens the document dialog with the files of all lines, in the panel's order unless the project
// asks for sorting by name. The sorting affects the dialog's list only; the project's lines stay
// as they are.
void ProjectPanel::makeBook() {
  if (project_.lines.empty()) return;
  QStringList files;
  for (int row = 0; row < static_cast<int>(project_.lines.size()); ++row) files << lineFile(row);
  if (project_.document.sortByName) {
    std::vector<std::string> sorted;
    for (const QString& f : files) sorted.push_back(f.toStdString());
    book::SortByName(sorted);
    files.clear();
    for (const std::string& f : sorted) files << Text(f);
  }
  BookDialog dialog(messages_, &window_);
  dialog.addFiles(files);
  dialog.setTitle(Text(project_.documentTitle()));
  dialog.coverLines = project::CoverLines(project_, project::SurveyBearing(project_, file()));
  if (bookDialogShown) bookDialogShown(dialog);
  dialog.exec();
}

void ProjectPanel::editSettings() {
  if (!hasProject()) return;
  ProjectSettingsDialog dialog(project_, messages_, &window_);
  if (settingsDialogShown) settingsDialogShown(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::optional<project::Project> p = dialog.result();
  if (!p) return;
  // The old settings are kept until the new ones are on disk. The header, the listeners and the
  // marks are updated only after that, so they do not show settings that were not stored.
  const project::Project before = project_;
  project_ = *p;
  if (!save()) {
    project_ = before;
    return;
  }
  updateHeader();
  emit houseChanged();
  refresh();  // the storeys and the ground reach the lines' marks
}

// Swaps the line with its neighbour, `by` being -1 or +1: row 2 with -1 goes to 1. A move past
// either end does nothing.
void ProjectPanel::moveLine(int row, int by) {
  const int to = row + by;
  const int count = static_cast<int>(project_.lines.size());
  if (row < 0 || row >= count || to < 0 || to >= count) return;
  const std::vector<project::Line> linesBefore = project_.lines;
  std::swap(project_.lines[static_cast<std::size_t>(row)],
            project_.lines[static_cast<std::size_t>(to)]);
  if (!save()) {
    project_.lines = linesBefore;
    return;
  }
  // The summaries are swapped along, so the files need not be read again; while they do not cover
  // all lines the table is left for a refresh to fill.
  if (static_cast<int>(lines_.size()) == count) {
    std::swap(lines_[static_cast<std::size_t>(row)], lines_[static_cast<std::size_t>(to)]);
    show(std::move(lines_));
  }
  // The selection follows the moved line, so pressing the button again moves the same one further.
  // The signal of this call also updates the buttons.
  table_->setCurrentCell(to, kLabel);
}

void ProjectPanel::removeLine(int row) {
  if (row < 0 || row >= static_cast<int>(project_.lines.size())) return;
  const project::Line& line = project_.lines[static_cast<std::size_t>(row)];
  const std::string q = "「" + line.label + "」(" + line.path +
                        ") を物件から外しますか？ ファイルはそのまま残ります。";
  if (!messages_.confirm(Message{q, MessageIcon::Question, "物件から外す"})) return;
  const std::vector<project::Line> linesBefore = project_.lines;
  project_.lines.erase(project_.lines.begin() + row);
  if (!save()) {
    project_.lines = linesBefore;
    return;
  }
  // The summary goes with its line; otherwise the rows below would show the results of their
  // neighbours.
  if (row < static_cast<int>(lines_.size())) lines_.erase(lines_.begin() + row);
  show(std::move(lines_));
  // Also raises the generation, so a refresh started while the line was still there can no longer
  // bring it back into the table.
  refresh();
}

// Sheets may have been saved while the panel was hidden, so the lines are read again whenever it
// appears.
void ProjectPanel::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  refresh();
}

}  // namespace fundolo::gui

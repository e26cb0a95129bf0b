/*
 * Runs the dialog in which a ground survey is typed, pasted or read from CSV files, one tab per
 * point, with the results and a plot beside it. Changes to the input lead to recompute(), which
 * reads the widgets afresh, shows the results, stores a readable survey in the form and leaves the
 * outcome in computed_. applyToSheet() takes the bearing value from there, so recompute() has to
 * run after a change before it. While code writes cells, syncing_ is raised to keep cellChanged
 * from starting a recompute halfway. The end of the code adds the button that opens the dialog and
 * keeps it beside its field.
 */
#include "app/ground_survey_dialog.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "files/text_file.h"
#include "ground/sws_csv.h"
#include "mat/mat_names.h"
#include "paint/fonts.h"
#include "paint/sws_plot.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// The result label shows rich text, so typed names and messages are escaped before they are joined
// into it.
QString Html(const std::string& s) { return Q(s).toHtmlEscaped(); }

constexpr int kEmptyRowsKept = 8;  // rows to type into below the last one typed
const QColor kComputedBack(240, 240, 240);
const QColor kSinkingBack(255, 226, 180);

// Set as header labels in this order, so it must follow the column constants. The columns up to
// kFeel are typed, the later ones computed.
const char* const kTitles[GroundSurveyDialog::kColumns] = {
    "深さ (m)", "荷重 Wsw (kN)", "半回転数 Na", "貫入状況", "長さ (cm)", "Nsw (回/m)", "自沈"};

// The strip and the mat sheet keep the same quantities under different field names; the dialog's
// flag picks the name in each of these helpers.
const char* BearingName(bool strip) { return strip ? strip_names::kBearingFe : mat_names::kQa; }
const char* DfName(bool strip) { return strip ? strip_names::kDepthDf : mat_names::kDf; }
const char* BearingSymbol(bool strip) { return strip ? "fe" : "qa"; }

std::string Text(const QTableWidget* t, int r, int c) {
  // A cell without an item reads as empty text.
  const QTableWidgetItem* it = t->item(r, c);
  return it ? S(it->text()) : std::string();
}

// Looks at the typed columns alone, so results left in the computed ones do not make a row count
// as filled. A cell holding just blanks is empty too.
bool RowEmpty(const QTableWidget* t, int r) {
  for (int c = 0; c <= GroundSurveyDialog::kFeel; ++c)
    if (!QString::fromStdString(Text(t, r, c)).trimmed().isEmpty()) return false;
  return true;
}

// A depth as the table shows it: to the centimetre, unless that would change it.
QString DepthText(double depth) {
  const std::string cm = FormatSwsDepth(depth);
  // The short text is read back and compared exactly. A depth such as 1.255 does not survive two
  // decimals and is shown in full.
  return Q(static_cast<double>(ParseNumber(cm)) == depth ? cm : FormatNumber(depth));
}

// Adds rows up to `rows`, each with its cells: typed ones, then computed ones that
// cannot be edited.
void GrowTable(QTableWidget* t, int rows) {
  // Begins at the present row count, so existing rows keep their contents and a table that is long
  // enough stays as it is. Each new row gets an item in every column; fill() and showRows() use
  // item() without a null check because of that. The callers raise syncing_ first.
  for (int r = t->rowCount(); r < rows; ++r) {
    t->insertRow(r);
    for (int c = 0; c < GroundSurveyDialog::kColumns; ++c) {
      auto* it = new QTableWidgetItem;
      if (c > GroundSurveyDialog::kFeel) {
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setBackground(kComputedBack);
      }
      if (c != GroundSurveyDialog::kFeel) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      t->setItem(r, c, it);
    }
  }
}

}  // namespace

// ---- the plot ----

SwsPlotWidget::SwsPlotWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SwsPlot"));
  setMinimumSize(360, 360);
  // The palette's window colour is painted behind the plot only with this switched on.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void SwsPlotWidget::show(const SwsSurvey& survey, const SwsResult& result) {
  survey_ = survey;
  result_ = result;
  // Asks for a repaint later; paintEvent() then draws from the two members.
  update();
}

void SwsPlotWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // recompute() hands over an empty result when the input has a fault, so the hint stands here in
  // that case too, not just for an empty table.
  if (result_.points.empty()) {
    p.drawText(rect(), Qt::AlignCenter,
               QStringLiteral("表に試験の行を入れると、ここに図を描きます"));
    return;
  }
  paint::PaintSwsPlot(p, QRectF(rect()).adjusted(4, 4, -4, -4), survey_, result_,
                      paint::SheetFont(12));
}

// ---- the dialog ----

GroundSurveyDialog::GroundSurveyDialog(Form& form, bool strip, QWidget* parent)
    : QDialog(parent), form_(form), strip_(strip) {
  // The order matters: widgets first, then the stored survey, then the connections, and last one
  // recompute() that brings results, plot and button into line with the tables.
  setObjectName(QStringLiteral("GroundSurveyDialog"));
  setWindowTitle(QStringLiteral("地盤調査 (SWS)"));
  setFont(paint::SheetFont(12));

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("設計GL の高さ (調査地盤面から上へ)"), this));
  groundLevel_ = new QLineEdit(this);
  groundLevel_->setObjectName(QStringLiteral("GroundLevel"));
  groundLevel_->setFixedWidth(60);
  groundLevel_->setToolTip(
      QStringLiteral("盛土などで設計GL が調査地盤面より高いときはその高さ、低いときは負の値"));
  top->addWidget(groundLevel_);
  top->addWidget(new QLabel(QStringLiteral("m"), this));
  base_ = new QLabel(this);
  base_->setObjectName(QStringLiteral("BaseDepth"));
  top->addSpacing(16);
  top->addWidget(base_, 1);

  points_ = new QTabWidget(this);
  points_->setObjectName(QStringLiteral("SwsPoints"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("PointName"));
  name_->setFixedWidth(80);
  auto* addButton = new QPushButton(QStringLiteral("地点を追加"), this);
  addButton->setObjectName(QStringLiteral("AddPoint"));
  auto* removePoint = new QPushButton(QStringLiteral("地点を削除"), this);
  removePoint->setObjectName(QStringLiteral("RemovePoint"));
  auto* importCsv = new QPushButton(QStringLiteral("CSV 読込…"), this);
  importCsv->setObjectName(QStringLiteral("ImportCsv"));
  auto* paste = new QPushButton(QStringLiteral("貼り付け"), this);
  paste->setObjectName(QStringLiteral("PasteRows"));
  paste->setToolTip(QStringLiteral(
      "表計算ソフトで選んでコピーした行 (深さ、荷重、半回転数、貫入状況) を今の行から入れます"));
  auto* pointRow = new QHBoxLayout;
  pointRow->addWidget(new QLabel(QStringLiteral("地点名"), this));
  pointRow->addWidget(name_);
  pointRow->addWidget(addButton);
  pointRow->addWidget(removePoint);
  pointRow->addStretch(1);
  pointRow->addWidget(importCsv);
  pointRow->addWidget(paste);

  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("SwsResult"));
  result_->setTextFormat(Qt::RichText);
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  result_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("SwsStatus"));
  status_->setWordWrap(true);
  plot_ = new SwsPlotWidget(this);

  apply_ = new QPushButton(QStringLiteral("反映"), this);
  apply_->setObjectName(QStringLiteral("ApplySws"));
  apply_->setToolTip(Q(std::string("採用 qa を 1 kN/㎡ 未満切り捨てでシートの ") +
                       BearingSymbol(strip) + " に入れます"));
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName(QStringLiteral("CloseSws"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(apply_);
  buttons->addWidget(close);

  auto* left = new QVBoxLayout;
  left->addLayout(pointRow);
  left->addWidget(points_, 3);
  left->addWidget(result_, 1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 3);
  middle->addWidget(plot_, 2);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(middle, 1);
  all->addLayout(buttons);
  resize(1040, 640);

  // The survey as the form holds it.
  const GroundSurvey& g = form_.ground(strip_);
  // A recompute during this loop would replace the form's points while they are being walked, with
  // tabs that are not all there yet.
  syncing_ = true;
  groundLevel_->setText(Q(FormatNumber(g.groundLevel)));
  for (const SwsPoint& p : g.points) {
    QTableWidget* t = newTable();
    fill(t, p.rows);
    points_->addTab(t, Q(p.name));
  }
  syncing_ = false;
  // There is at least one tab from here on; the delete button below keeps to that as well.
  if (g.points.empty()) addPoint();
  if (!g.readError.empty()) {
    status_->setStyleSheet(QStringLiteral("color:#d71e1e"));
    // recompute() does not touch the status line, so this message is still there after the call at
    // the end.
    status_->setText(QStringLiteral("保存されていた調査を読めません: ") + Q(g.readError));
  }

  // No recompute is needed: a point without rows is left out of the survey.
  connect(addButton, &QPushButton::clicked, this, [this] { addPoint(); });
  connect(removePoint, &QPushButton::clicked, this, [this] {
    if (points_->count() == 0) return;
    // Deleting the page also takes its tab out of the tab widget.
    delete points_->widget(points_->currentIndex());
    if (points_->count() == 0) addPoint();
    // Stores the survey without the removed point, since recompute() replaces the form's points as
    // long as the other input can be read.
    recompute();
  });
  connect(importCsv, &QPushButton::clicked, this, [this] {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QStringLiteral("SWS の CSV を読み込む"), QString(),
        QStringLiteral("CSV ファイル (*.csv *.txt);;すべてのファイル (*)"));
    // The list is empty when the file chooser is cancelled.
    if (!files.isEmpty()) importFiles(files);
  });
  connect(paste, &QPushButton::clicked, this,
          [this] { pasteText(QGuiApplication::clipboard()->text()); });
  auto* pasteKey = new QShortcut(QKeySequence::Paste, points_);
  // Limited to the tabs and what is in them, so that pasting into the point name or the ground
  // level stays an ordinary text paste.
  pasteKey->setContext(Qt::WidgetWithChildrenShortcut);
  connect(pasteKey, &QShortcut::activated, this,
          [this] { pasteText(QGuiApplication::clipboard()->text()); });
  connect(points_, &QTabWidget::currentChanged, this, [this](int i) {
    const QSignalBlocker block(name_);
    // The index is -1 when no tab is left.
    name_->setText(i < 0 ? QString() : points_->tabText(i));
  });
  // textEdited comes from the user's typing and not from setText(), so showing another tab's name
  // does not come back here as a renaming. The name is part of the stored survey and of the result
  // text, hence the recompute.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (points_->currentIndex() < 0) return;
    points_->setTabText(points_->currentIndex(), text);
    recompute();
  });
  connect(groundLevel_, &QLineEdit::textEdited, this, [this] { recompute(); });
  connect(apply_, &QPushButton::clicked, this, [this] { applyToSheet(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The tabs were added before currentChanged was connected, so the first name is put in by hand.
  name_->setText(points_->tabText(points_->currentIndex()));
  recompute();
}

// The table is itself the tab's page. An index without a tab gives null.
QTableWidget* GroundSurveyDialog::table(int point) const {
  return qobject_cast<QTableWidget*>(points_->widget(point));
}

// Made without a parent; the tab widget takes ownership when the caller adds it as a tab.
QTableWidget* GroundSurveyDialog::newTable() {
  auto* t = new QTableWidget(0, kColumns);
  QStringList titles;
  for (const char* c : kTitles) titles << QString::fromUtf8(c);
  t->setHorizontalHeaderLabels(titles);
  t->horizontalHeader()->setSectionResizeMode(kFeel, QHeaderView::Stretch);
  t->verticalHeader()->setDefaultSectionSize(20);
  for (int c : {kDepth, kWsw, kNa, kLength, kNsw}) t->setColumnWidth(c, c == kWsw ? 96 : 72);
  t->setColumnWidth(kSinking, 40);
  connect(t, &QTableWidget::cellChanged, this, [this](int, int c) {
    // Results written by showRows() must not start another recompute; both the flag and the column
    // check see to that.
    if (!syncing_ && c <= kFeel) recompute();
  });
  return t;
}

// Replaces the whole table: five rows make a table of 13, with eight empty ones below. It does not
// recompute; callers that put in rows do so once they are done.
void GroundSurveyDialog::fill(QTableWidget* t, const std::vector<SwsRow>& rows) {
  // The earlier value is put back rather than false, because the constructor calls this with the
  // flag already raised.
  const bool was = syncing_;
  syncing_ = true;
  t->setRowCount(0);
  GrowTable(t, static_cast<int>(rows.size()) + kEmptyRowsKept);
  for (int r = 0; r < t->rowCount(); ++r) {
    if (r < static_cast<int>(rows.size())) {
      const SwsRow& row = rows[static_cast<std::size_t>(r)];
      t->item(r, kDepth)->setText(DepthText(row.depth));
      t->item(r, kWsw)->setText(Q(FormatSwsLoad(row.wsw)));
      t->item(r, kNa)->setText(Q(FormatNumber(row.na)));
      t->item(r, kFeel)->setText(Q(row.feel));
    }
  }
  syncing_ = was;
}

// Without a name the point is numbered by the tabs there are: the third one is "3". The new tab
// becomes the current one, and importFiles() and pasteText() rely on that when they fill it right
// afterwards.
void GroundSurveyDialog::addPoint(const QString& name) {
  QTableWidget* t = newTable();
  fill(t, {});
  const QString n = name.isEmpty() ? QString::number(points_->count() + 1) : name;
  points_->setCurrentIndex(points_->addTab(t, n));
  name_->setText(n);
}

// The results come without gaps, one per typed row, while the table may have empty rows in
// between. With rows 0, 1 and 3 typed, they get results 0, 1 and 2, and row 2 stays blank. An
// empty list clears the computed cells and the colours, which is how a faulty point loses its old
// results.
void GroundSurveyDialog::showRows(int point, const std::vector<SwsRowResult>& rows) {
  QTableWidget* t = table(point);
  const bool was = syncing_;
  syncing_ = true;
  std::size_t k = 0;
  for (int r = 0; r < t->rowCount(); ++r) {
    const bool has = !RowEmpty(t, r) && k < rows.size();
    const SwsRowResult* row = has ? &rows[k++] : nullptr;
    t->item(r, kLength)->setText(row ? Q(FormatNumber(row->lengthCm)) : QString());
    t->item(r, kNsw)->setText(row ? Q(FormatSwsValue(row->nsw)) : QString());
    t->item(r, kSinking)->setText(row && row->selfSinking ? QStringLiteral("自沈") : QString());
    // An empty brush takes the colour off a row that is no longer self-sinking.
    const QBrush back = row && row->selfSinking ? QBrush(kSinkingBack) : QBrush();
    for (int c = 0; c <= kFeel; ++c) t->item(r, c)->setBackground(back);
    t->item(r, kSinking)->setBackground(row && row->selfSinking ? kSinkingBack : kComputedBack);
  }
  // Rows to type into below the last typed one.
  int last = t->rowCount() - 1;
  while (last >= 0 && RowEmpty(t, last)) --last;
  // With row 4 as the last typed one the table grows to 13 rows; an empty one has at least 8. Rows
  // are never taken away here.
  GrowTable(t, last + 1 + kEmptyRowsKept);
  syncing_ = was;
}

// Reads everything from the widgets, so it does not matter which change led here. The form's
// survey is replaced only when the tables, Df and the ground level can all be read; otherwise the
// last good one stays.
void GroundSurveyDialog::recompute() {
  // The rows of every point as typed; a point with no rows is left out.
  SwsSurvey survey;
  std::vector<int> tabOf;
  std::string fault;
  for (int i = 0; i < points_->count(); ++i) {
    QTableWidget* t = table(i);
    std::vector<std::vector<std::string>> cells;
    bool any = false;
    for (int r = 0; r < t->rowCount(); ++r) {
      // Empty rows go in as well, so a row's place in the list is its place in the table.
      cells.push_back({Text(t, r, kDepth), Text(t, r, kWsw), Text(t, r, kNa), Text(t, r, kFeel)});
      any = any || !RowEmpty(t, r);
    }
    if (!any) {
      showRows(i, {});
      continue;
    }
    const SwsRead read = ParseSwsCells(cells, S(points_->tabText(i)));
    if (!read.ok()) {
      // The first fault is the one shown. The other points still get their row results, but the
      // calculation below waits until no fault is left.
      if (fault.empty()) fault = read.error;
      showRows(i, {});
      continue;
    }
    showRows(i, SwsRows(read.survey[0]));
    survey.push_back(read.survey[0]);
    tabOf.push_back(i);
  }

  // The base below the survey's ground, from the sheet's Df.
  const std::string df = form_.model.text(DfName(strip_));
  const std::string gl = S(groundLevel_->text().trimmed());
  std::string baseFault;
  double base = 0;
  // Both texts are checked before they are parsed, Df first. An empty ground level counts as 0.
  // SwsBaseDepth() gives nothing when it cannot form a depth, which leads to the last message.
  if (!IsNumber(df))
    baseFault = "シートの根入深さ Df \"" + df + "\" が数値ではありません";
  else if (!gl.empty() && !IsNumber(gl))
    baseFault = "設計GL の高さ \"" + gl + "\" が数値ではありません";
  else if (const auto b = SwsBaseDepth(ParseNumber(df), gl.empty() ? 0 : ParseNumber(gl)))
    base = *b;
  else
    baseFault = "根入深さ Df と設計GL の高さの値が大きすぎます";

  // Cleared before the checks, so a fault leaves no earlier result for the plot or for
  // applyToSheet().
  computed_ = {};
  QString html;
  if (!baseFault.empty()) {
    base_->setText(Q(baseFault));
  } else {
    base_->setText(Q("基礎底面: 調査地盤面から " + FormatSwsDepth(base) + " m 下 (Df = " + df +
                     " cm" + (gl.empty() || ParseNumber(gl) == 0 ? "" : "、設計GL +" + gl + " m") +
                     ")"));
  }
  if (!fault.empty()) html += "<p style='color:#d71e1e'>" + Html(fault) + "</p>";
  // A fault in the base shows in its own label above, one in the rows in the result text; either
  // keeps the calculation from running.
  if (baseFault.empty() && fault.empty()) {
    computed_ = ComputeSws(survey, base);
    GroundSurvey& kept = form_.ground(strip_);
    // A companion that could not be read stays said until rows replace it.
    if (!survey.empty()) kept.readError.clear();
    // An empty survey is stored too: clearing the rows of every tab empties what the form holds.
    kept.points = survey;
    kept.groundLevel = gl.empty() ? 0.0 : static_cast<double>(ParseNumber(gl));
    for (const SwsPointResult& p : computed_.points) {
      html += "<p style='margin:0'>地点 " + Html(p.name) + ": " + Html(SwsPointSummary(p));
      if (const std::string note = SwsCoverageNote(p, base); !note.empty())
        html += "<br>　" + Html(note);
      for (const SwsWarning& w : p.warnings)
        html += "<br><span style='color:#d71e1e'>　" + Html(SwsWarningText(w)) + "</span>";
      html += "</p>";
    }
    if (!computed_.points.empty())
      html += "<p style='margin-top:6px'><b>" + Html(SwsGoverningText(computed_)) +
              "</b>　qa = 30 + 0.6 × N̄sw (" + Html(kSwsSource) + ")</p>";
  }
  // These lines run with or without a fault, so the text, the plot and the button always go with
  // the present input. The button follows the same test that applyToSheet() makes.
  result_->setText(html);
  plot_->show(survey, computed_);
  apply_->setEnabled(computed_.qa().has_value());
}

// Each file stands by itself: one that cannot be read is noted and the others still come in. The
// tables are filled with cellChanged muted, so a single recompute at the end covers all files.
void GroundSurveyDialog::importFiles(const QStringList& files) {
  QStringList done, failed;
  for (const QString& f : files) {
    const SwsRead r = ReadSwsFile(PathFromUtf8(S(f)));
    if (!r.ok()) {
      failed << Q(r.error);
      continue;
    }
    for (const SwsPoint& p : r.survey) {
      // The first point goes into an empty shown point rather than beside it.
      QTableWidget* shown = table(points_->currentIndex());
      bool empty = shown != nullptr;
      // Stops at the first typed row. In a new dialog the first of three points fills the empty
      // tab; the next two find it filled and get tabs of their own.
      for (int row = 0; empty && row < shown->rowCount(); ++row) empty = RowEmpty(shown, row);
      if (empty) {
        points_->setTabText(points_->currentIndex(), Q(p.name));
        fill(shown, p.rows);
      } else {
        addPoint(Q(p.name));
        fill(table(points_->currentIndex()), p.rows);
      }
      name_->setText(Q(p.name));
    }
    done << f;
  }
  status_->setStyleSheet(failed.isEmpty() ? QString() : QStringLiteral("color:#d71e1e"));
  // If a file failed, only the failures are listed, although points from the other files may have
  // been added.
  status_->setText(failed.isEmpty()
                       ? QStringLiteral("%1 個のファイルを読み込みました").arg(done.size())
                       : QStringLiteral("読み込めません: ") + failed.join(QStringLiteral(" / ")));
  recompute();
}

// The text is parsed before a table is touched, so rows that cannot be read leave everything as it
// was. The current tab's name goes along as the name of the point, and the comparison below tells
// by it whether the rows brought names of their own.
void GroundSurveyDialog::pasteText(const QString& text) {
  const SwsRead r = ParseSwsText(S(text), S(points_->tabText(points_->currentIndex())));
  if (!r.ok()) {
    status_->setStyleSheet(QStringLiteral("color:#d71e1e"));
    status_->setText(QStringLiteral("貼り付けられません: ") + Q(r.error));
    return;
  }
  status_->setStyleSheet(QString());
  status_->setText(QString());
  QTableWidget* t = table(points_->currentIndex());
  // Taking the first point relies on a successful read holding at least one.
  if (r.survey.size() > 1 || r.survey[0].name != S(points_->tabText(points_->currentIndex()))) {
    // Rows with a point column: each point as it is named.
    for (const SwsPoint& p : r.survey) {
      addPoint(Q(p.name));
      fill(table(points_->currentIndex()), p.rows);
    }
  } else {
    // The rows go in from the current row on, over what was there.
    const int from = std::max(0, t->currentRow());
    syncing_ = true;
    const auto& rows = r.survey[0].rows;
    // Rows pasted from row 6 on, four of them, need a table of at least 10. One that is longer
    // keeps its other rows.
    GrowTable(t, from + static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const int row = from + static_cast<int>(k);
      const QString texts[4] = {DepthText(rows[k].depth), Q(FormatSwsLoad(rows[k].wsw)),
                                Q(FormatNumber(rows[k].na)), Q(rows[k].feel)};
      // The four texts stand in column order, so kFeel has to be the fourth column and the last
      // typed one.
      for (int c = 0; c <= kFeel; ++c) t->item(row, c)->setText(texts[c]);
    }
    syncing_ = false;
  }
  // Needed for both branches, as cellChanged was held back while the cells were written.
  recompute();
}

void GroundSurveyDialog::applyToSheet() {
  const auto qa = computed_.qa();
  // There is a value only after a recompute that had usable rows and no fault.
  if (!qa) return;
  // The value for the sheet is cut to whole kN/㎡, as the button's tooltip says, so the field can
  // show less than the result text.
  const double value = SwsBearingForSheet(*qa);
  const std::string text = FormatNumber(value);
  // Enters the text in the bearing field and presses no step; the message below therefore asks for
  // a new calculation.
  form_.type(BearingName(strip_), text);
  status_->setStyleSheet(QString());
  status_->setText(Q(std::string("シートの ") + BearingSymbol(strip_) + " に " + text +
                     " kN/㎡ を入れました (計算し直してください)"));
}

// ---- the button beside the bearing field ----

namespace {

// Keeps the button beside its field: the same row, `offset` field widths to the
// right, shown while the field is.
class FollowField : public QObject {
 public:
  // The button is the parent, so this object lives as long as the button and needs no other owner.
  FollowField(QWidget* field, QWidget* button, double offset)
      : QObject(button), field_(field), button_(button), offset_(offset) {
    field->installEventFilter(this);
  }
  // Watches the field's moves, size and visibility, and returns false each time so that the field
  // still handles its own events.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        place();
        break;
      default:
        break;
    }
    return false;
  }
  void place() {
    // A field not shown (its sheet is not, or its widgets were made before it was)
    // has no place to go by yet.
    if (!field_->isVisible()) {
      // The next Show event of the field brings the button back.
      button_->hide();
      return;
    }
    // The view puts a field on its band once it lays it out: the button follows.
    if (button_->parentWidget() != field_->parentWidget())
      button_->setParent(field_->parentWidget());
    // The geometry is relative to the parent, which is why the button has to share the field's
    // parent first. A field at x 210 and 46 wide with an offset of 218 / 46 puts the button at
    // 428, 85 wide. A wider field scales both the distance and the width.
    const QRect g = field_->geometry();
    // Two pixels lower than the field, clear of the step button below the row.
    button_->setGeometry(g.x() + qRound(offset_ * g.width()), g.y(), qRound(g.width() * 1.85),
                         g.height() - 2);
    // Also needed after a change of parent, since setParent() hides a widget.
    button_->show();
    // Above the band it lies on, whichever of the two was made first.
    button_->raise();
  }

 private:
  QWidget* field_;
  QWidget* button_;
  double offset_;
};

}  // namespace

// Does nothing for a field that is not one of the two bearing fields. The click handler keeps a
// reference to the form, so the form must outlive the button.
void AddGroundSurveyButton(Form& form, QWidget* window, const std::string& name, QWidget* field) {
  const bool strip = name == strip_names::kBearingFe;
  if (!strip && name != mat_names::kQa) return;
  auto* b = new QPushButton(QStringLiteral("地盤調査…"), field->parentWidget());
  b->setObjectName(strip ? QStringLiteral("GroundSurveyStrip") : QStringLiteral("GroundSurveyMat"));
  b->setFont(paint::SheetFont(12));
  b->setFocusPolicy(Qt::NoFocus);
  b->setToolTip(
      QStringLiteral("地盤調査 (SWS): スクリューウエイト貫入試験の結果から qa を求めます"));
  // The free place of the field's row: right of 立上り幅b on the strip sheet (field
  // at 210, button at 428), right of Fc on the mat sheet (228 and 460).
  new FollowField(field, b, strip ? 218.0 / 46 : 232.0 / 46);
  // Stays hidden until an event of the field lets FollowField place it.
  b->hide();
  QObject::connect(b, &QPushButton::clicked, window, [&form, window, strip] {
    // Each click makes a new dialog, which starts from the survey that recompute() left in the
    // form. It has to be on the heap: open() returns at once, and the dialog deletes itself when
    // it is closed.
    auto* d = new GroundSurveyDialog(form, strip, window);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
  });
}

}  // namespace fundolo::gui

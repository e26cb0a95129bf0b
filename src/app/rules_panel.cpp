/*
 * Turns the rule rows EvaluateRules returns for the current sheet into a table, a summary line and
 * a red label over the sheet's title. Control changes start a timer, and its timeout, an edit of
 * the house fields or opening the panel all end in refresh(), which rebuilds rows, counts and mark
 * together. The house settings live in form_.model.house; the two fields at the top,
 * HouseDefaults() and the optional settings store are kept in step with it. applyHouse() carries
 * values from the model side to the fields, houseEdited() carries them back.
 */
#include "app/rules_panel.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "checks/headless.h"
#include "mat/mat_names.h"
#include "rules/rules.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo::gui {

// QRect::right() is the last pixel inside, hence the + 1 here and below. On a desktop 1920 wide, a
// window at x 900, 1000 wide, puts an 820 wide panel at 1904, which does not fit, so it goes left
// to 900 - 4 - 820 = 76.
QPoint BesideWindow(const QRect& window, const QSize& panel, const QRect& desk) {
  constexpr int kGap = 4;
  QPoint at(window.right() + 1 + kGap, window.top());
  // Without a known desktop there is nothing to clamp to.
  if (!desk.isValid()) return at;
  // Right of the window where it fits, else left of it, else as far right as the
  // desktop lets it be (over the window's edge).
  if (at.x() + panel.width() > desk.right() + 1) {
    const int left = window.left() - kGap - panel.width();
    at.setX(left >= desk.left() ? left : std::max(desk.left(), desk.right() + 1 - panel.width()));
  }
  // The upper limit is applied first and the top edge last, so a panel taller than the desktop
  // keeps its title bar end in view and runs off the bottom.
  at.setY(std::max(desk.top(), std::min(at.y(), desk.bottom() + 1 - panel.height())));
  return at;
}

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QColor VerdictColor(rules::Verdict v) {
  switch (v) {
    case rules::Verdict::Conforms:
      return Qt::blue;
    case rules::Verdict::Fails:
      return Qt::red;
    case rules::Verdict::ToConfirm:
      break;
  }
  return QColor(160, 96, 0);
}

// The order must match the header labels and the cells array in refresh(); kColumns, being last,
// is the number of columns.
enum Column { kWords, kValue, kLimit, kVerdict, kClause, kColumns };

}  // namespace

RulesPanel::RulesPanel(Form& form, std::function<QWidget*(const std::string&)> widget,
                       QWidget* window)
    : QWidget(window, Qt::Tool), form_(form), widget_(std::move(widget)), window_(window) {
  setObjectName(QStringLiteral("RulesPanel"));
  setWindowTitle(QString::fromUtf8(rules::kRulesHeading));

  auto* house = new QHBoxLayout;
  house->addWidget(new QLabel(QStringLiteral("階数"), this));
  storeys_ = new QComboBox(this);
  storeys_->setObjectName(QStringLiteral("RulesStoreys"));
  storeys_->addItems(
      {QString::fromUtf8(StoreysText(Storeys::One)), QString::fromUtf8(StoreysText(Storeys::Two))});
  house->addWidget(storeys_);
  house->addSpacing(16);
  house->addWidget(new QLabel(QStringLiteral("凍結深度"), this));
  frost_ = new QLineEdit(this);
  frost_->setObjectName(QStringLiteral("RulesFrostDepth"));
  frost_->setPlaceholderText(QStringLiteral("指定なし"));
  frost_->setToolTip(QStringLiteral("根入れの深さ Df と比べる凍結深度（cm）。空なら比べません"));
  frost_->setMaximumWidth(80);
  house->addWidget(frost_);
  house->addWidget(new QLabel(QStringLiteral("cm"), this));
  house->addStretch();

  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("RulesSummary"));

  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName(QStringLiteral("RulesTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("規定・検定"), QStringLiteral("値"),
                                     QStringLiteral("基準"), QStringLiteral("判定"),
                                     QStringLiteral("根拠")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  table_->setToolTip(QStringLiteral("行をダブルクリック（または Enter）でその入力欄へ移ります"));
  // The row number is also the index into inputs_, so the table must not be sorted on its own.
  connect(table_, &QTableWidget::itemActivated, this,
          [this](QTableWidgetItem* item) { goToRow(item->row()); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(house);
  layout->addWidget(heading_);
  layout->addWidget(table_);
  resize(820, 460);

  // currentIndexChanged also fires when code sets the index, textEdited only when the user types;
  // applyHouse() therefore blocks signals.
  connect(storeys_, &QComboBox::currentIndexChanged, this, [this] { houseEdited(); });
  connect(frost_, &QLineEdit::textEdited, this, [this] { houseEdited(); });

  toggle_ = new QAction(QStringLiteral("仕様規定・追加の検定(&R)"), this);
  toggle_->setObjectName(QStringLiteral("RulesAction"));
  toggle_->setCheckable(true);
  toggle_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  toggle_->setShortcutContext(Qt::WindowShortcut);
  toggle_->setStatusTip(QStringLiteral("告示第1347号の仕様規定とシートにない検定の一覧"));
  toggle_->setToolTip(toggle_->statusTip());
  // The action is the one switch for visibility: the menu, the shortcut and closeEvent() all go
  // through its checked state.
  connect(toggle_, &QAction::toggled, this, [this](bool on) {
    if (on) {
      refresh();
      // Docked at the right edge of the window the first time, as the user then leaves it.
      if (!placed_) {
        placed_ = true;
        move(BesideWindow(window_->frameGeometry(), frameGeometry().size(),
                          window_->screen() ? window_->screen()->availableGeometry() : QRect()));
      }
      show();
      raise();
    } else {
      hide();
    }
  });

  timer_.setSingleShot(true);
  timer_.setInterval(kSettleMs);
  connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
  // Comes last because it ends in refresh(), which needs the table, the heading and the fields to
  // exist.
  applyHouse(form_.model.house);
}

// The mark is a child of the sheet's widgets, not of this panel, so it has to be deleted here. If
// the sheet went first, the QPointer is null and the delete does nothing.
RulesPanel::~RulesPanel() { delete mark_.data(); }

void RulesPanel::controlChanged() {
  // The first change starts the timer and later ones in the same turn share it, so a step that
  // writes many controls costs one evaluation.
  if (!timer_.isActive()) timer_.start();
}

void RulesPanel::useSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  // Starts from the model's house, so a missing or unreadable setting leaves the value already
  // there. For the storeys only a stored 1 changes anything.
  HouseSettings h = form_.model.house;
  if (settings_->value(kStoreysKey).toInt() == 1) h.storeys = Storeys::One;
  const QString frost = settings_->value(kFrostDepthKey).toString();
  if (IsNumber(frost.toStdString())) h.frostDepthCm = Store(ParseNumber(frost.toStdString()));
  HouseDefaults() = h;
  applyHouse(h);
}

void RulesPanel::applyHouse(const HouseSettings& h) {
  form_.model.house = h;
  // Unblocked, a changed index would run houseEdited() while the frost field still holds its old
  // text, and that text would overwrite the depth just put into the model.
  const QSignalBlocker a(storeys_), b(frost_);
  storeys_->setCurrentIndex(h.storeys == Storeys::One ? 0 : 1);
  frost_->setText(h.frostDepthCm ? Text(FormatNumber(*h.frostDepthCm)) : QString());
  refresh();
}

void RulesPanel::houseEdited() {
  // A copy of the current house, so that whatever the two fields do not cover is carried over.
  HouseSettings h = form_.model.house;
  h.storeys = storeys_->currentIndex() == 0 ? Storeys::One : Storeys::Two;
  const std::string frost = frost_->text().trimmed().toStdString();
  // A text that is no depth (a negative one, or letters) checks nothing, and says so.
  const bool depth = IsNumber(frost) && ParseNumber(frost) >= 0 && ParseNumber(frost) <= 1000;
  // Empty is a valid way to say no depth and stays uncoloured. "60" gives 60 cm; "-5" and "1001"
  // turn red and clear the depth.
  frost_->setStyleSheet(frost.empty() || depth ? QString()
                                               : QStringLiteral("QLineEdit { color: red; }"));
  if (depth)
    h.frostDepthCm = Store(ParseNumber(frost));
  else
    h.frostDepthCm.reset();
  form_.model.house = h;
  HouseDefaults() = h;
  if (settings_) {
    settings_->setValue(kStoreysKey, h.storeys == Storeys::One ? 1 : 2);
    // A rejected text is stored as empty, so it does not come back at the next start.
    settings_->setValue(kFrostDepthKey, depth ? frost_->text().trimmed() : QString());
  }
  refresh();
}

void RulesPanel::refresh() {
  // This run covers any update still waiting on the timer.
  timer_.stop();
  const Screen screen = form_.screen();
  std::vector<rules::RuleRow> rows;
  // On the start screen rows stays empty, and the code below then clears the table, shows the hint
  // and hides the mark.
  if (screen != Screen::Start)
    rows = rules::EvaluateRules(
        form_.model, screen == Screen::Strip ? rules::RuleSheet::Strip : rules::RuleSheet::Mat);
  table_->setRowCount(static_cast<int>(rows.size()));
  // Refilled in step with the table rows, since goToRow() looks inputs up by row number.
  inputs_.clear();
  int fails = 0, toConfirm = 0;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const rules::RuleRow& r = rows[i];
    const rules::Measure& x = r.measure;
    if (x.verdict == rules::Verdict::Fails) ++fails;
    if (x.verdict == rules::Verdict::ToConfirm) ++toConfirm;
    const QString limit =
        x.relation.empty() ? Text(x.limit) : Text(x.relation) + QLatin1Char(' ') + Text(x.limit);
    QString verdict = QString::fromUtf8(rules::VerdictText(x.verdict));
    if (x.verdict == rules::Verdict::ToConfirm && !x.note.empty())
      verdict += QStringLiteral("（") + Text(x.note) + QStringLiteral("）");
    const QString cells[kColumns] = {QString::fromUtf8(r.rule->words), Text(x.value), limit,
                                     verdict, QString::fromUtf8(r.rule->clause)};
    for (int c = 0; c < kColumns; ++c) {
      // Rows added by setRowCount() have no items yet; existing items are reused, and their text
      // is set only where it differs. The table owns the items given to setItem().
      QTableWidgetItem* item = table_->item(i, c);
      if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(i, c, item);
      }
      if (item->text() != cells[c]) item->setText(cells[c]);
      item->setToolTip(cells[c]);
      // Set on every pass, because a reused item may have held another verdict.
      if (c == kVerdict) item->setForeground(VerdictColor(x.verdict));
    }
    inputs_.push_back({r.rule->inputs.begin(), r.rule->inputs.end()});
  }
  if (!rows.empty()) table_->resizeColumnsToContents();
  heading_->setText(rows.empty()
                        ? QStringLiteral("シートを開くと、その仕様規定と追加の検定が並びます")
                        : QStringLiteral("%1: 不適合 %2 件、確認 %3 件、全 %4 件")
                              .arg(QString::fromUtf8(SheetName(screen)))
                              .arg(fails)
                              .arg(toConfirm)
                              .arg(rows.size()));
  placeMark(fails > 0);
}

void RulesPanel::placeMark(bool fails) {
  const Screen screen = form_.screen();
  // Over the right end of the sheet's title field, letting clicks through to it.
  QWidget* name = screen == Screen::Strip ? widget_(strip_names::kTitle)
                  : screen == Screen::Mat ? widget_(mat_names::kTitle)
                                          : nullptr;
  if (!fails || !name || !name->parentWidget()) {
    if (mark_) mark_->hide();
    return;
  }
  // The label must share the title field's parent, as its position is taken from that field's
  // geometry. When the other sheet is shown the parent can differ, and the label is made anew
  // there.
  if (!mark_ || mark_->parentWidget() != name->parentWidget()) {
    delete mark_.data();
    mark_ = new QLabel(QStringLiteral("仕様規定 不適合"), name->parentWidget());
    mark_->setObjectName(QStringLiteral("RulesFailMark"));
    mark_->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: #d00000; border-radius: 3px; padding: 1px 4px; }"));
    mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont small = mark_->font();
    // Scaled once, when the label is made, so repeated refreshes do not shrink it further.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    mark_->setFont(small);
  }
  // The size must be settled before the move, which uses it. With the field's right edge at 500
  // and a mark 100 wide, the mark starts at 398; in a field 24 high, a mark 18 high sits 3 below
  // the top.
  mark_->adjustSize();
  const QRect r = name->geometry();
  mark_->move(r.right() - mark_->width() - 2, r.top() + (r.height() - mark_->height()) / 2);
  mark_->show();
  mark_->raise();
}

void RulesPanel::goToRow(int row) {
  if (row < 0 || row >= static_cast<int>(inputs_.size())) return;
  // The first input of the row the user can type into (stirrups unchecked grey theirs).
  for (const std::string& name : inputs_[row]) {
    QWidget* w = widget_(name);
    // Disabled or hidden inputs are passed over; if no input is left, the focus stays where it is.
    if (!w || !w->isEnabled() || !w->isVisible()) continue;
    // The panel is a window of its own, so the main window has to become active for the focus to
    // take effect there.
    window_->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    return;
  }
}

void RulesPanel::closeEvent(QCloseEvent* e) {
  // Unchecking the action hides the panel through its toggled handler and keeps the menu's tick
  // right. The panel object lives on, with its place.
  toggle_->setChecked(false);
  e->accept();
}

}  // namespace fundolo::gui

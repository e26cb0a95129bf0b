/*
 * Offers changes that turn failing checks of the sheet to OK, applies them and takes them back.
 * DesignAssist owns the menu actions, the settings and a copy of the sheet from before the last
 * apply; the dialog shows the advice and hands its buttons back to DesignAssist, so menu and
 * dialog share one undo state. The advice is computed anew at each refresh and again at apply.
 * Changes of the sheet come in through controlChanged, which drops the undo copy and refreshes an
 * open dialog, except while apply or undo is itself changing the sheet.
 */
#include "app/design_assist_dialog.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>
#include <optional>

#include "paint/fonts.h"
#include "sheet/numbers.h"

namespace fundolo::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The sheets' verdict colours: a blue "OK", everything else red.
QColor VerdictColour(const std::string& verdict) {
  return verdict == "OK" ? QColor(0, 0, 255) : QColor(255, 0, 0);
}

// The band colour of the sheets' step ② rows, for the header.
const QColor kBand(170, 213, 213);

// The order has to match the header labels set in the dialog's constructor; kColumns comes last
// and so gives their number.
enum Column { kName, kNow, kRatio, kVerdict, kProposal, kAfter, kCost, kColumns };

}  // namespace

// ---- the commands ----

DesignAssist::DesignAssist(Form& form, QWidget* parent, QMenu* calcMenu)
    : QObject(parent), form_(form), window_(parent) {
  open_ = new QAction(QStringLiteral("設計提案(&D)…"), parent);
  open_->setObjectName(QStringLiteral("AssistAction"));
  open_->setProperty("menuItem", QStringLiteral("DesignAssist1"));
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  open_->setShortcutContext(Qt::WindowShortcut);
  open_->setStatusTip(QStringLiteral("NG の判定を OK にするいちばん安い変更を提案します"));
  open_->setToolTip(open_->statusTip());
  connect(open_, &QAction::triggered, this, [this] { open(); });

  undo_ = new QAction(QStringLiteral("設計提案を元に戻す(&U)"), parent);
  undo_->setObjectName(QStringLiteral("AssistUndoAction"));
  undo_->setProperty("menuItem", QStringLiteral("AssistUndo1"));
  // Ctrl+Z in the window is 編集 → 元に戻す, which takes back an applied proposal too.
  undo_->setEnabled(false);
  connect(undo_, &QAction::triggered, this, [this] { undo(); });

  if (calcMenu) {
    calcMenu->addAction(open_);
    calcMenu->addAction(undo_);
  }
  // The window gets the actions as well as the menu, so the shortcut works without a calculation
  // menu too.
  parent->addAction(open_);
  parent->addAction(undo_);
}

DesignAssist::~DesignAssist() = default;

void DesignAssist::useSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  // The settings feed the advice, so a visible dialog is computed again; a hidden one is refreshed
  // when open() shows it.
  if (dialog_ && dialog_->isVisible()) dialog_->refresh();
}

assist::Settings DesignAssist::settings() const {
  if (!settings_) return unsaved_;
  assist::Settings s;
  // s starts with the defaults, and only a stored number above zero replaces one. A missing key, a
  // text that is no number, 0 or -5 leaves the default standing.
  for (const assist::SettingRow& row : assist::kSettingRows) {
    bool ok = false;
    const double v = settings_->value(QString::fromUtf8(row.key)).toDouble(&ok);
    if (ok && v > 0) s.*(row.value) = v;
  }
  return s;
}

void DesignAssist::setSettings(const assist::Settings& s) {
  if (!settings_) {
    unsaved_ = s;
    return;
  }
  const assist::Settings defaults;
  for (const assist::SettingRow& row : assist::kSettingRows) {
    const QString key = QString::fromUtf8(row.key);
    // A value equal to its default is removed rather than stored, since settings() reads a missing
    // key as the default. A value put back to its default thus leaves no key behind.
    if (s.*(row.value) == defaults.*(row.value))
      settings_->remove(key);
    else
      settings_->setValue(key, s.*(row.value));
  }
  settings_->sync();
}

void DesignAssist::open() {
  if (form_.screen() == Screen::Start) return;
  if (!dialog_) dialog_ = std::make_unique<DesignAssistDialog>(*this, form_, window_);
  // Refreshed before it is shown, because controlChanged passes over a hidden dialog and its table
  // may be out of date.
  dialog_->refresh();
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void DesignAssist::apply() {
  if (form_.screen() == Screen::Start) return;
  // Advised again on the sheet as it is now, so that nothing stale is typed.
  const assist::DesignAdvice advice = assist::Advise(form_, settings());
  // With nothing to apply it returns before the copy is taken, so an earlier apply can still be
  // undone.
  if (advice.chain.empty()) return;
  // While busy_ is set, controlChanged returns at once; otherwise the typing below would count as
  // an edit and drop the copy just taken.
  busy_ = true;
  before_ = CopyOf(form_);
  form_.recordAs("提案の適用", [&] {
    // The values go in before the step buttons are clicked, so that the steps calculate with them.
    assist::TypeChanges(form_, advice.chain);
    for (const Step& s : StepsOf(form_.screen())) form_.click(s.button);
  });
  busy_ = false;
  undo_->setEnabled(true);
  // controlChanged was muted during the change, so the dialog is refreshed here directly.
  if (dialog_) dialog_->refresh();
  emit sheetChanged();
}

void DesignAssist::undo() {
  // The dialog's shortcut can call this with nothing applied; it then does nothing.
  if (!before_) return;
  busy_ = true;
  form_.adoptSheetOf(before_->form);
  busy_ = false;
  // The copy serves once: there is one level of undo, and a second call returns at the top.
  before_.reset();
  undo_->setEnabled(false);
  if (dialog_) dialog_->refresh();
  emit sheetChanged();
}

void DesignAssist::controlChanged() {
  if (busy_) return;
  // An edit after the apply ends the undo, since going back to the copy would throw that edit away
  // too.
  if (before_) {
    before_.reset();
    undo_->setEnabled(false);
  }
  // An open dialog follows the sheet: once, after the event that changed it (a
  // step changes many cells).
  if (dialog_ && dialog_->isVisible() && !refreshPending_) {
    // The flag lets one timer stand for many changes: a step that writes 40 cells calls this 40
    // times but refreshes once, when control is back in the event loop.
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
      refreshPending_ = false;
      // The dialog may have been closed before the timer fires, so this is checked again.
      if (dialog_ && dialog_->isVisible()) dialog_->refresh();
    });
  }
}

// ---- the dialog ----

DesignAssistDialog::DesignAssistDialog(DesignAssist& assist, Form& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      assist_(assist),
      form_(form) {
  setObjectName(QStringLiteral("DesignAssistDialog"));
  setFont(paint::SheetFont(12));
  // Not modal, so the sheet can be edited while the proposals are shown; controlChanged keeps them
  // in step.
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName(QStringLiteral("AssistTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("検定"), QStringLiteral("今の値"),
                                     QStringLiteral("検定比"), QStringLiteral("判定"),
                                     QStringLiteral("提案"), QStringLiteral("提案後"),
                                     QStringLiteral("費用差")});
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table for the buttons instead of walking through its cells.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // This has to follow the call for the whole header, which would otherwise set this column back
  // to its contents' width.
  table_->horizontalHeader()->setSectionResizeMode(kProposal, QHeaderView::Stretch);
  table_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background: rgb(%1,%2,%3); padding: 2px; }")
          .arg(kBand.red())
          .arg(kBand.green())
          .arg(kBand.blue()));
  layout->addWidget(table_, 1);

  chain_ = new QLabel(this);
  chain_->setObjectName(QStringLiteral("AssistChain"));
  chain_->setWordWrap(true);
  chain_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(chain_);
  after_ = new QLabel(this);
  after_->setObjectName(QStringLiteral("AssistAfter"));
  after_->setWordWrap(true);
  layout->addWidget(after_);

  auto* buttons = new QHBoxLayout;
  apply_ = new QPushButton(QStringLiteral("適用(&A)"), this);
  apply_->setObjectName(QStringLiteral("AssistApply"));
  apply_->setToolTip(QStringLiteral("提案の値をシートに入力し、① ② ③ を計算します"));
  undo_ = new QPushButton(QStringLiteral("元に戻す(&U)"), this);
  undo_->setObjectName(QStringLiteral("AssistUndo"));
  undo_->setToolTip(QStringLiteral("適用する前の入力と計算結果に戻します (Ctrl+Z)"));
  settingsButton_ = new QPushButton(QStringLiteral("設定(&S)…"), this);
  settingsButton_->setObjectName(QStringLiteral("AssistSettings"));
  settingsButton_->setToolTip(QStringLiteral("寸法の上限、粗骨材の最大寸法、かぶり、単価"));
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName(QStringLiteral("AssistClose"));
  buttons->addWidget(apply_);
  buttons->addWidget(undo_);
  buttons->addWidget(settingsButton_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(apply_, &QPushButton::clicked, this, [this] { assist_.apply(); });
  connect(undo_, &QPushButton::clicked, this, [this] { assist_.undo(); });
  connect(settingsButton_, &QPushButton::clicked, this, [this] { editSettings(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // Ctrl+Z inside the dialog too.
  auto* undoKey = new QAction(this);
  // The dialog is a window of its own, so the main window's shortcuts do not reach it and it needs
  // this one.
  undoKey->setShortcut(QKeySequence::Undo);
  connect(undoKey, &QAction::triggered, this, [this] { assist_.undo(); });
  addAction(undoKey);
  resize(720, 360);
}

void DesignAssistDialog::refresh() {
  advice_ = assist::Advise(form_, assist_.settings());
  setWindowTitle(QStringLiteral("設計提案 - ") + QString::fromUtf8(SheetName(advice_.sheet)));
  table_->setRowCount(0);
  // The colour is copied into the brush, so callers may pass the address of a local; null leaves
  // the table's own colour.
  auto put = [this](int row, int col, const std::string& text, const QColor* colour = nullptr) {
    auto* item = new QTableWidgetItem(Q(text));
    if (colour) item->setForeground(QBrush(*colour));
    if (col == kRatio || col == kAfter || col == kCost) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, col, item);
  };
  for (const assist::CheckAdvice& c : advice_.checks) {
    // A check takes one row for each proposal and at least one: three proposals give three rows,
    // none gives one. Only the first row carries the check's name, value, ratio and verdict.
    const int rows = std::max<int>(1, static_cast<int>(c.proposals.size()));
    for (int k = 0; k < rows; ++k) {
      const int row = table_->rowCount();
      table_->insertRow(row);
      if (k == 0) {
        put(row, kName, c.now.name);
        put(row, kNow, c.now.computed ? c.now.left + " " + c.now.relation + " " + c.now.right : "-");
        const std::string ratio = FormatRatio(c.now);
        // The ratio is coloured by ok() and the verdict by its text; a check not computed gets no
        // colour in either column.
        const QColor ratioColour = VerdictColour(c.now.ok() ? "OK" : "NG");
        put(row, kRatio, ratio, c.now.computed ? &ratioColour : nullptr);
        const QColor colour = VerdictColour(c.now.verdict);
        put(row, kVerdict, c.now.verdict, c.now.computed ? &colour : nullptr);
      }
      if (!c.proposals.empty()) {
        const assist::Proposal& p = c.proposals[k];
        // A check that passes now but fails once an earlier proposal is in.
        const std::string why = !c.failsNow() && k == 0 ? "（前の提案の後で NG）" : "";
        // Only the first proposal carries a remark, and the rule wins over the remark about an
        // earlier proposal. The second row shows just "または " and its text.
        const std::string rule = k == 0 && !c.rule.empty() ? "（仕様規定: " + c.rule + "）" : "";
        put(row, kProposal, (k > 0 ? "または " : "") + p.text + (rule.empty() ? why : rule));
        put(row, kCost, p.costText);
        const QColor colour = VerdictColour(p.verdictAfter);
        put(row, kAfter, p.ratioAfter, &colour);
      } else if (c.failsInChain()) {
        // No proposal, and the check fails even with the chain applied: the reason stands in place
        // of a proposal.
        const QColor red = VerdictColour("NG");
        put(row, kProposal, c.unresolved, &red);
        put(row, kAfter, "-");
      } else if (c.failsNow()) {
        // It fails now but passes with the chain applied, so the text says whether a proposal of
        // the same step or an earlier one clears it, and the ratio is the one within the chain.
        put(row, kProposal, c.passesByItsStep ? "同じ段の提案で OK" : "前の提案で OK");
        const QColor blue = VerdictColour("OK");
        put(row, kAfter, FormatRatio(c.inChain), &blue);
      } else {
        put(row, kProposal, "-");
        put(row, kAfter, "-");
      }
    }
  }
  // The order of the cases matters: a failed step with an empty chain has to be caught before the
  // next case, which would show an empty list of proposals.
  if (advice_.steps.failedStep && advice_.chain.empty()) {
    chain_->setText(QStringLiteral("%1 が終わらないので、その前の段にも提案がありません。入力を確かめてください。")
                        .arg(Q(advice_.steps.failedCaption)));
    after_->clear();
  } else if (advice_.steps.failedStep) {
    chain_->setText(QStringLiteral("提案 (%1 より前の段): ").arg(Q(advice_.steps.failedCaption)) +
                    Q(advice_.chainText()));
    after_->setText(QStringLiteral("%1 が終わらないので、その段からは提案できません。入力を確かめてください。")
                        .arg(Q(advice_.steps.failedCaption)));
  } else if (advice_.chain.empty() && advice_.status() == 0) {
    chain_->setText(QStringLiteral("提案: なし (すべての判定が OK です)"));
    after_->clear();
  } else {
    chain_->setText(QStringLiteral("提案: ") +
                    (advice_.chain.empty() ? QStringLiteral("なし") : Q(advice_.chainText())));
    // Names the checks that still fail with the chain applied, with "、" only between them: two
    // names give "A、B". An empty string then means that all pass.
    std::string failing;
    for (const CheckResult& c : advice_.after)
      if (!c.ok()) failing += (failing.empty() ? "" : "、") + c.name;
    after_->setText(failing.empty() ? QStringLiteral("適用すると: すべて OK")
                                    : QStringLiteral("適用しても NG が残ります: ") + Q(failing));
  }
  // Follows the same condition as the early return in apply(), so the button is live only when
  // there is something to type.
  apply_->setEnabled(!advice_.chain.empty());
  undo_->setEnabled(assist_.canUndo());
  // Emptying the table above took the current cell with it, so the first row is chosen again.
  if (table_->rowCount() > 0 && !table_->currentItem()) table_->setCurrentCell(0, 0);
}

void DesignAssistDialog::editSettings() {
  QDialog d(this);
  d.setObjectName(QStringLiteral("AssistSettingsDialog"));
  d.setWindowTitle(QStringLiteral("設計提案の設定"));
  auto* layout = new QVBoxLayout(&d);
  // The row number is the only link between a cell and its setting: filling and reading both walk
  // kSettingRows in order, so the rows must not be sorted or moved.
  auto* table = new QTableWidget(static_cast<int>(std::size(assist::kSettingRows)), 3, &d);
  table->setObjectName(QStringLiteral("AssistSettingsTable"));
  table->setHorizontalHeaderLabels({QStringLiteral("項目"), QStringLiteral("値"), QStringLiteral("単位")});
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  const assist::Settings now = assist_.settings();
  auto fill = [table](const assist::Settings& s) {
    int row = 0;
    for (const assist::SettingRow& r : assist::kSettingRows) {
      auto* label = new QTableWidgetItem(Q(r.label));
      // Names and units are locked; the value column stays open to editing.
      label->setFlags(label->flags() & ~Qt::ItemIsEditable);
      table->setItem(row, 0, label);
      auto* value = new QTableWidgetItem(Q(FormatNumber(s.*(r.value))));
      value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, 1, value);
      auto* unit = new QTableWidgetItem(Q(r.unit));
      unit->setFlags(unit->flags() & ~Qt::ItemIsEditable);
      table->setItem(row, 2, unit);
      ++row;
    }
  };
  fill(now);
  layout->addWidget(table);
  auto* note = new QLabel(QStringLiteral("鉄筋のあき: 日本建築学会 鉄筋コンクリート構造計算規準 (25 mm、径の 1.5 倍、"
                                         "粗骨材の最大寸法の 1.25 倍のうち大きい値)。側面のかぶり: 建築基準法施行令第 79 条 (立上り 4 cm)。"),
                          &d);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::RestoreDefaults,
                                   &d);
  box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  box->button(QDialogButtonBox::RestoreDefaults)->setText(QStringLiteral("初期値に戻す"));
  layout->addWidget(box);
  // Only the table is filled again. Nothing is stored until OK, so Cancel still keeps the old
  // settings.
  connect(box->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, &d,
          [fill] { fill(assist::Settings{}); });
  connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  assist::Settings chosen = now;
  // OK runs this check instead of closing the dialog directly, so a bad value keeps it open. The
  // captured locals outlive the call because exec() below runs within this method.
  connect(box, &QDialogButtonBox::accepted, &d, [&] {
    int row = 0;
    for (const assist::SettingRow& r : assist::kSettingRows) {
      const std::string text = table->item(row, 1)->text().trimmed().toStdString();
      std::optional<Ext> v;
      // Only text that passes IsNumber is parsed; anything else leaves v empty and is refused
      // below along with 0 and negative numbers, which settings() would not take back from the
      // store.
      if (IsNumber(text)) v = ParseNumber(text);
      if (!v || *v <= 0) {
        QMessageBox::warning(&d, QStringLiteral("設計提案の設定"),
                             QStringLiteral("%1 には正の数を入れてください。").arg(Q(r.label)));
        table->setCurrentCell(row, 1);
        // The rows before the bad one are in chosen already, which does no harm: the next OK
        // writes them all again, and Cancel drops them.
        return;
      }
      chosen.*(r.value) = static_cast<double>(*v);
      ++row;
    }
    d.accept();
  });
  d.resize(460, 360);
  if (d.exec() != QDialog::Accepted) return;
  assist_.setSettings(chosen);
  // The new settings can change the proposals, so the table is computed again.
  refresh();
}

}  // namespace fundolo::gui

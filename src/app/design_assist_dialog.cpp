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
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "paint/fonts.h"

namespace fundolo::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The sheets' verdict colours: a blue "OK", everything else red.
QColor VerdictColour(const std::string& verdict) {
  return verdict == "OK" ? QColor(0, 0, 255) : QColor(255, 0, 0);
}

// The band colour of the sheets' step ② rows, for the header.
const QColor kBand(170, 213, 213);

enum Column { kName, kNow, kRatio, kVerdict, kProposal, kAfter, kColumns };

}  // namespace

// ---- the commands ----

DesignAssist::DesignAssist(Form& form, QWidget* parent, QMenu* calcMenu)
    : QObject(parent), form_(form), window_(parent) {
  open_ = new QAction(QStringLiteral("設計提案(&D)…"), parent);
  open_->setObjectName(QStringLiteral("AssistAction"));
  open_->setProperty("menuItem", QStringLiteral("DesignAssist1"));
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  open_->setShortcutContext(Qt::WindowShortcut);
  open_->setStatusTip(QStringLiteral("NG の判定を OK にする最小の変更を提案します"));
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
  parent->addAction(open_);
  parent->addAction(undo_);
}

DesignAssist::~DesignAssist() = default;

void DesignAssist::open() {
  if (form_.screen() == Screen::Start) return;
  if (!dialog_) dialog_ = std::make_unique<DesignAssistDialog>(*this, form_, window_);
  dialog_->refresh();
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void DesignAssist::apply() {
  if (form_.screen() == Screen::Start) return;
  // Advised again on the sheet as it is now, so that nothing stale is typed.
  const assist::DesignAdvice advice = assist::Advise(form_);
  if (advice.chain.empty()) return;
  busy_ = true;
  before_ = CopyOf(form_);
  form_.recordAs("提案の適用", [&] {
    assist::TypeChanges(form_, advice.chain);
    for (const Step& s : StepsOf(form_.screen())) form_.click(s.button);
  });
  busy_ = false;
  undo_->setEnabled(true);
  if (dialog_) dialog_->refresh();
  emit sheetChanged();
}

void DesignAssist::undo() {
  if (!before_) return;
  busy_ = true;
  form_.adoptSheetOf(before_->form);
  busy_ = false;
  before_.reset();
  undo_->setEnabled(false);
  if (dialog_) dialog_->refresh();
  emit sheetChanged();
}

void DesignAssist::controlChanged() {
  if (busy_) return;
  if (before_) {
    before_.reset();
    undo_->setEnabled(false);
  }
  // An open dialog follows the sheet: once, after the event that changed it (a
  // step changes many cells).
  if (dialog_ && dialog_->isVisible() && !refreshPending_) {
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
      refreshPending_ = false;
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
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName(QStringLiteral("AssistTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("検定"), QStringLiteral("今の値"),
                                     QStringLiteral("検定比"), QStringLiteral("判定"),
                                     QStringLiteral("提案"), QStringLiteral("提案後")});
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName(QStringLiteral("AssistClose"));
  buttons->addWidget(apply_);
  buttons->addWidget(undo_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(apply_, &QPushButton::clicked, this, [this] { assist_.apply(); });
  connect(undo_, &QPushButton::clicked, this, [this] { assist_.undo(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // Ctrl+Z inside the dialog too.
  auto* undoKey = new QAction(this);
  undoKey->setShortcut(QKeySequence::Undo);
  connect(undoKey, &QAction::triggered, this, [this] { assist_.undo(); });
  addAction(undoKey);
  resize(720, 360);
}

void DesignAssistDialog::refresh() {
  advice_ = assist::Advise(form_);
  setWindowTitle(QStringLiteral("設計提案 - ") + QString::fromUtf8(SheetName(advice_.sheet)));
  table_->setRowCount(0);
  auto put = [this](int row, int col, const std::string& text, const QColor* colour = nullptr) {
    auto* item = new QTableWidgetItem(Q(text));
    if (colour) item->setForeground(QBrush(*colour));
    if (col == kRatio || col == kAfter) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, col, item);
  };
  for (const assist::CheckAdvice& c : advice_.checks) {
    const int rows = std::max<int>(1, static_cast<int>(c.proposals.size()));
    for (int k = 0; k < rows; ++k) {
      const int row = table_->rowCount();
      table_->insertRow(row);
      if (k == 0) {
        put(row, kName, c.now.name);
        put(row, kNow, c.now.computed ? c.now.left + " " + c.now.relation + " " + c.now.right : "-");
        const std::string ratio = FormatRatio(c.now);
        const QColor ratioColour = VerdictColour(c.now.ok() ? "OK" : "NG");
        put(row, kRatio, ratio, c.now.computed ? &ratioColour : nullptr);
        const QColor colour = VerdictColour(c.now.verdict);
        put(row, kVerdict, c.now.verdict, c.now.computed ? &colour : nullptr);
      }
      if (!c.proposals.empty()) {
        const assist::Proposal& p = c.proposals[k];
        // A check that passes now but fails once an earlier proposal is in.
        const std::string why = !c.failsNow() && k == 0 ? "（前の提案の後で NG）" : "";
        put(row, kProposal, (k > 0 ? "または " : "") + p.text + why);
        const QColor colour = VerdictColour(p.verdictAfter);
        put(row, kAfter, p.ratioAfter, &colour);
      } else if (c.failsInChain()) {
        const QColor red = VerdictColour("NG");
        put(row, kProposal, c.unresolved, &red);
        put(row, kAfter, "-");
      } else if (c.failsNow()) {
        put(row, kProposal, "前の提案で OK");
        const QColor blue = VerdictColour("OK");
        put(row, kAfter, FormatRatio(c.inChain), &blue);
      } else {
        put(row, kProposal, "-");
        put(row, kAfter, "-");
      }
    }
  }
  if (advice_.steps.failedStep) {
    chain_->setText(QStringLiteral("%1 が終わらないので提案できません。入力を確かめてください。")
                        .arg(Q(advice_.steps.failedCaption)));
    after_->clear();
  } else if (advice_.chain.empty()) {
    chain_->setText(QStringLiteral("提案: なし (すべての判定が OK です)"));
    after_->clear();
  } else {
    chain_->setText(QStringLiteral("提案: ") + Q(advice_.chainText()));
    std::string failing;
    for (const CheckResult& c : advice_.after)
      if (!c.ok()) failing += (failing.empty() ? "" : "、") + c.name;
    after_->setText(failing.empty() ? QStringLiteral("適用すると: すべて OK")
                                    : QStringLiteral("適用しても NG が残ります: ") + Q(failing));
  }
  apply_->setEnabled(!advice_.chain.empty());
  undo_->setEnabled(assist_.canUndo());
  if (table_->rowCount() > 0 && !table_->currentItem()) table_->setCurrentCell(0, 0);
}

}  // namespace fundolo::gui

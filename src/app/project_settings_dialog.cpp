/*
 * Fills a form from a project and turns the fields back into a project on request. The constructor
 * keeps a copy in base_, and result() lays the fields over that copy, so whatever the form doesn't
 * show comes back unchanged. accept() runs result() as a check and keeps the dialog open with an
 * error box while a number field can't be read. Closing the dialog hands nothing over: the caller
 * gets the edited project by calling result() itself.
 */
#include "app/project_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "sheet/numbers.h"

namespace fundolo::gui {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }
// No value becomes an empty field, which ReadNumber turns back into no value, so "not given" and
// zero stay apart on the way through the form.
QString Number(const std::optional<double>& v) { return v ? Text(FormatNumber(*v)) : QString(); }

// An empty field is no value; otherwise a number of zero or more.
bool ReadNumber(const QLineEdit* e, std::optional<double>& out) {
  const std::string t = e->text().trimmed().toStdString();
  if (t.empty()) {
    out.reset();
    return true;
  }
  // Both refusals below return before out is assigned, so it keeps its earlier value.
  if (!IsNumber(t)) return false;
  const double v = static_cast<double>(ParseNumber(t));
  if (v < 0) return false;
  out = v;
  return true;
}

}  // namespace

ProjectSettingsDialog::ProjectSettingsDialog(const project::Project& p, MessageSink& messages,
                                             QWidget* parent)
    : QDialog(parent), base_(p), messages_(messages) {
  setObjectName(QStringLiteral("ProjectSettings"));
  setWindowTitle(QStringLiteral("物件の設定"));
  auto* form = new QFormLayout(this);
  // QFormLayout ties the label it makes to the field, so the letter after & in the label moves the
  // focus there.
  auto edit = [&](const char* name, const QString& text, const char* label) {
    auto* e = new QLineEdit(text, this);
    e->setObjectName(QLatin1String(name));
    form->addRow(QString::fromUtf8(label), e);
    return e;
  };
  name = edit("ProjectName", Text(p.name), "物件名(&N)");
  address = edit("ProjectAddress", Text(p.address), "所在地(&A)");
  designer = edit("ProjectDesigner", Text(p.designer), "設計者(&D)");
  storeys = new QComboBox(this);
  storeys->setObjectName(QStringLiteral("ProjectStoreys"));
  storeys->addItems({QString::fromUtf8(project::StoreysText(project::Storeys::One)),
                     QString::fromUtf8(project::StoreysText(project::Storeys::Two))});
  // Index 0 is One because of the order of addItems above; result() reads the index back by the
  // same order, so the two must change together.
  storeys->setCurrentIndex(p.rules.storeys == project::Storeys::One ? 0 : 1);
  form->addRow(QStringLiteral("階数(&S)"), storeys);
  frostDepth = edit("ProjectFrostDepth", Number(p.rules.frostDepth), "凍結深度 cm(&F)");
  frostDepth->setPlaceholderText(QStringLiteral("空欄: 確かめない"));
  bearing = edit("ProjectBearing", Number(p.ground.bearing), "地耐力 kN/㎡(&B)");
  survey = edit("ProjectSurvey", Text(p.ground.survey), "地盤調査ファイル(&G)");
  survey->setPlaceholderText(QStringLiteral("名前.sws.csv (物件ファイルからの相対パス)"));
  title = edit("ProjectTitle", Text(p.document.title), "計算書の表題(&T)");
  // The placeholder is what documentTitle() gives once the project's own title is cleared. It is
  // worked out once, from p, and doesn't follow later typing in the other fields.
  project::Project untitled = p;
  untitled.document.title.clear();
  title->setPlaceholderText(Text(untitled.documentTitle()));
  sortByName = new QCheckBox(QStringLiteral("計算書ではファイルを名前の順に並べる(&O)"), this);
  sortByName->setObjectName(QStringLiteral("ProjectSortByName"));
  sortByName->setChecked(p.document.sortByName);
  form->addRow(sortByName);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  // accept() is virtual, so OK reaches the override below and its check first.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<project::Project> ProjectSettingsDialog::result(std::string* why) const {
  project::Project p = base_;
  p.name = name->text().trimmed().toStdString();
  p.address = address->text().trimmed().toStdString();
  p.designer = designer->text().trimmed().toStdString();
  p.rules.storeys = storeys->currentIndex() == 0 ? project::Storeys::One : project::Storeys::Two;
  p.ground.survey = survey->text().trimmed().toStdString();
  p.document.title = title->text().trimmed().toStdString();
  p.document.sortByName = sortByName->isChecked();
  // p is a local copy, so a failure here drops the fields already taken over. With both numbers
  // wrong, only the reason for the bearing is given.
  if (!ReadNumber(bearing, p.ground.bearing)) {
    if (why) *why = "地耐力には 0 以上の数を入れてください (空欄: なし)";
    return std::nullopt;
  }
  if (!ReadNumber(frostDepth, p.rules.frostDepth)) {
    if (why) *why = "凍結深度には 0 以上の数を cm で入れてください (空欄: 確かめない)";
    return std::nullopt;
  }
  return p;
}

void ProjectSettingsDialog::accept() {
  std::string why;
  if (!result(&why)) {
    messages_.show(Message{why, MessageIcon::Error, "物件の設定"});
    return;
  }
  QDialog::accept();
}

}  // namespace fundolo::gui

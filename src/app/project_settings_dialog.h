#pragma once
// "物件の設定": what a house project holds besides its lines — the house's name,
// address and designer for the cover, the storeys and the frost depth the rules
// read, the ground (a typed bearing capacity, the survey file), and the
// document's title and order.
#include <QDialog>

#include "project/project_file.h"
#include "sheet/messages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace fundolo::gui {

class ProjectSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  ProjectSettingsDialog(const project::Project& p, MessageSink& messages,
                        QWidget* parent = nullptr);

  // The project with what the fields say; the lines are left as they were.
  // Fails (nullopt, with the reason) when a number field holds no number.
  std::optional<project::Project> result(std::string* why = nullptr) const;

  QLineEdit *name, *address, *designer, *bearing, *survey, *frostDepth, *title;
  QComboBox* storeys;
  QCheckBox* sortByName;

 protected:
  void accept() override;

 private:
  project::Project base_;
  MessageSink& messages_;
};

}  // namespace fundolo::gui

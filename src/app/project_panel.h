#pragma once
// The house project in the window: "ファイル" → "物件を開く…", "物件を新規作成…",
// "物件に追加", and the project panel beside the sheet. The panel lists the lines
// with their sheet, label, governing check, highest ratio, verdict and marks,
// read headless in the background whenever it is shown and whenever a line is
// opened or saved; a double-click opens a line (asking to save the sheet shown
// as usual); "すべて計算し直す" recalculates every line; "計算書の作成" builds the
// document from the project; "ファイルの場所を指定" finds a line that moved.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "project/project_file.h"
#include "project/project_summary.h"
#include "sheet/messages.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QThread;

namespace fundolo::gui {

class BookDialog;
class ProjectSettingsDialog;
class MainWindow;

class ProjectPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 560;
  static constexpr int kMinHeight = 340;
  // The table's columns.
  enum Column { kOrder, kLabel, kSheet, kGoverning, kRatio, kVerdict, kMarks, kColumns };

  ProjectPanel(MainWindow& window, MessageSink& messages);
  ~ProjectPanel() override;

  // The menu commands: "ProjectOpenAction", "ProjectNewAction", "ProjectAddAction".
  void runAction(const std::string& name);

  // Opens a project file and shows the panel; false (after an error box) when it
  // cannot be read.
  bool open(const QString& path);
  // Makes a new project file named by the user, and opens it.
  bool create(const QString& path);
  // Adds the data file of the sheet shown as the last line.
  void addShownSheet();
  // Closes the project: the panel goes.
  void closeProject();

  bool hasProject() const { return !path_.isEmpty(); }
  const QString& path() const { return path_; }
  const project::Project& project() const { return project_; }
  const std::vector<project::LineSummary>& lines() const { return lines_; }
  // True while the lines are being read in the background.
  bool refreshing() const { return pending_ > 0; }

  // Reads every line again in the background; the table follows when done.
  void refresh();
  // A data file was opened or saved in the window: its line is read again.
  void fileUsed(const std::string& path);

  // Opens line `row` in the window (a missing one offers to be found again).
  void openLine(int row);
  // "ファイルの場所を指定": the file of line `row` at its new place.
  void locateLine(int row);
  // "すべて計算し直す".
  void recalculateAll();
  // "計算書の作成".
  void makeBook();
  // "物件の設定…": the house, its rules and ground, the document's options.
  void editSettings();
  // "上へ" / "下へ" (by -1 / +1) and "外す": the order of the lines, and a line
  // out of the project (its file stays).
  void moveLine(int row, int by);
  void removeLine(int row);

  // The house's rule settings while a project is open (its storeys and frost
  // depth), none otherwise: where the window's rules take the storeys from.
  std::optional<project::RuleSettings> houseRules() const {
    if (!hasProject()) return std::nullopt;
    return project_.rules;
  }

  QTableWidget* table() const { return table_; }
  QPushButton* recalcButton() const { return recalc_; }
  QPushButton* bookButton() const { return book_; }
  QPushButton* locateButton() const { return locate_; }
  QPushButton* settingsButton() const { return settings_; }
  QPushButton* upButton() const { return up_; }
  QPushButton* downButton() const { return down_; }
  QPushButton* removeButton() const { return remove_; }
  QLabel* header() const { return header_; }

  // The file dialogs; tests answer them instead of a user (empty: cancelled).
  std::function<QString()> askProjectToOpen;
  std::function<QString()> askProjectToCreate;
  std::function<QString(const QString& missing)> askLineFile;
  // Told the document's dialog before it runs.
  std::function<void(BookDialog&)> bookDialogShown;
  std::function<void(ProjectSettingsDialog&)> settingsDialogShown;
  // Told of the project file when a project is opened (the recent files).
  std::function<void(const QString&)> projectUsed;

 signals:
  // A project was opened or closed, or its settings changed: houseRules() may
  // say something else now.
  void houseChanged();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void show(std::vector<project::LineSummary> lines);
  void updateHeader();
  void updateButtons();
  bool save();
  std::filesystem::path file() const;
  QString lineFile(int row) const;

  MainWindow& window_;
  MessageSink& messages_;
  QString path_;
  project::Project project_;
  std::vector<project::LineSummary> lines_;
  QLabel* header_;
  QTableWidget* table_;
  QPushButton *recalc_, *book_, *locate_, *close_, *settings_, *up_, *down_, *remove_;
  int generation_ = 0;
  int pending_ = 0;
  std::vector<QPointer<QThread>> threads_;
};

}  // namespace fundolo::gui

#pragma once
// The ground survey dialog "地盤調査 (SWS)", opened by a button beside the bearing
// field of each sheet: a table of the test's rows per point, their Nsw, N̄sw and qa
// per point for the sheet's base depth, the governing qa, the settlement warnings
// (notice No. 1113 of 2001 第2 第三号), the plot, CSV import and paste, and 「反映」,
// which types the governing qa rounded down into the sheet's bearing field. The
// survey lives in the form (Form::ground), which keeps it beside the data file.
#include <QDialog>
#include <QWidget>

#include "form/form.h"
#include "ground/sws.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace fundolo::gui {

// The plot of the survey (paint/sws_plot.h) as a widget.
class SwsPlotWidget : public QWidget {
 public:
  explicit SwsPlotWidget(QWidget* parent = nullptr);
  void show(const SwsSurvey& survey, const SwsResult& result);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  SwsSurvey survey_;
  SwsResult result_;
};

class GroundSurveyDialog : public QDialog {
  Q_OBJECT

 public:
  GroundSurveyDialog(Form& form, bool strip, QWidget* parent);

  // The columns of a point's table: typed ones first, then the computed ones.
  enum Column { kDepth, kWsw, kNa, kFeel, kLength, kNsw, kSinking, kColumns };

  QTabWidget* points() const { return points_; }
  QTableWidget* table(int point) const;
  QLineEdit* groundLevelField() const { return groundLevel_; }
  QLabel* resultLabel() const { return result_; }
  QLabel* statusLabel() const { return status_; }
  QPushButton* applyButton() const { return apply_; }
  SwsPlotWidget* plot() const { return plot_; }
  const SwsResult& result() const { return computed_; }

  // The CSV import of the files (what "CSV 読込…" does after its file dialog).
  void importFiles(const QStringList& files);
  // Rows as text from a spreadsheet or a CSV file, into the shown point from its
  // current row on (or as new points when they carry a point column).
  void pasteText(const QString& text);
  // 「反映」: the governing qa, rounded down, into the sheet's bearing field.
  void applyToSheet();
  // Adds a point with empty rows and shows it.
  void addPoint(const QString& name = {});

 private:
  QTableWidget* newTable();
  void fill(QTableWidget* t, const std::vector<SwsRow>& rows);
  void recompute();
  void showRows(int point, const std::vector<SwsRowResult>& rows);

  Form& form_;
  bool strip_;
  bool syncing_ = false;
  QTabWidget* points_;
  QLineEdit* name_;
  QLineEdit* groundLevel_;
  QLabel* base_;
  QLabel* result_;
  QLabel* status_;
  QPushButton* apply_;
  SwsPlotWidget* plot_;
  SwsResult computed_;
};

// The button "地盤調査…" beside the bearing field `name` (the strip sheet's fe or
// the mat sheet's qa) whose widget is `field`; it follows the field's place and
// visibility and opens the dialog on the form's survey of that sheet.
void AddGroundSurveyButton(Form& form, QWidget* window, const std::string& name, QWidget* field);

}  // namespace fundolo::gui

#pragma once
// Marks drawn over a widget of the sheet without touching it: a pale wash with a
// corner mark over a result that no longer belongs to the inputs, a coloured
// frame around an input that is in doubt or could not be read, and around a step
// button that should be pressed again. The mark follows its widget as the
// formula lines move it, and lets every click through.
#include <QPointer>
#include <QWidget>

namespace fundolo::gui {

class MarkOverlay : public QWidget {
  Q_OBJECT
 public:
  enum class Style {
    Stale,    // a result cell of a stale step, or a verdict in doubt
    Warning,  // an input the formulas cannot mean (orange frame)
    Error,    // the input an error box was about (red frame)
    Step,     // a step button to press again
  };
  MarkOverlay(QWidget* target, Style style);
  Style style() const { return style_; }
  void setStyle(Style s);
  // A mark no longer wanted is kept hidden, to be shown again cheaply.
  bool wanted() const { return wanted_; }
  void setWanted(bool w);
  QWidget* target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void follow();

  QPointer<QWidget> target_;
  Style style_;
  bool wanted_ = true;
};

// The colours of the marks, for the status line too.
QColor StaleMarkColor();
QColor WarningMarkColor();

}  // namespace fundolo::gui

#pragma once
// The widgets the sheet controls are drawn with where Qt has no ready one: captions
// painted exactly where the layout measured them, framed display cells, panels
// that work as buttons, images that paint a drawing, coloured bands and the tool
// bar with its two drop-down buttons.
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QWidget>
#include <functional>

#include "app/formula_layout.h"
#include "sheet/drawing.h"

class QMenu;
class QToolButton;

namespace fundolo::gui {

// A caption drawn from the top-left corner of the widget with no margins, so a
// gap measured with the font's metrics is where the caption shows it. A formula
// line may open room in its caption where its controls need more than the
// blanks give; the caption is then drawn in pieces that make way for them.
class CaptionLabel : public QWidget {
  Q_OBJECT
 public:
  explicit CaptionLabel(QWidget* parent);
  void setText(const QString& text);  // a new text opens no room
  const QString& text() const { return text_; }
  void setRooms(const std::vector<Room>& rooms);
  const CaptionFlow& flow() const { return flow_; }
  void setTextColor(const QColor& c);
  const QColor& textColor() const { return color_; }  // invalid: the palette's
  void setBackground(const QColor& c);                // invalid: the parent shows through

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* e) override;

 private:
  QString text_;
  CaptionFlow flow_;
  QColor color_, background_;
};

// A panel with a centred text: a display cell (sunken frame), a panel that works
// as a button (raised, clickable) or a bare caption (no frame).
// A selector: an editable box whose list is made when first opened. The list's
// window takes the box's font then, as a change of the box's font would have
// given it.
class SelectorBox : public QComboBox {
  Q_OBJECT
 public:
  explicit SelectorBox(QWidget* parent);
  void showPopup() override;
};

class CellWidget : public QWidget {
  Q_OBJECT
 public:
  enum class Frame { Sunken, Raised, None };
  CellWidget(QWidget* parent, Frame frame, bool clickable);
  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setTextColor(const QColor& c);
  const QColor& textColor() const { return color_; }
  void setBackground(const QColor& c);
  const QColor& background() const { return background_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  // A clickable panel that takes the focus is pressed by Enter and Space.
  void keyPressEvent(QKeyEvent*) override;

 private:
  Frame frame_;
  bool clickable_;
  bool pressed_ = false;
  QString text_;
  QColor color_, background_;
};

// Paints the picture that the model keeps for an image.
class ImageWidget : public QWidget {
  Q_OBJECT
 public:
  ImageWidget(QWidget* parent, std::function<const Drawing*()> picture);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  std::function<const Drawing*()> picture_;
};

// A band or screen: a plain area in its colour (or the parent's).
class BandWidget : public QWidget {
  Q_OBJECT
 public:
  explicit BandWidget(QWidget* parent);
  void setBackground(const QColor& c);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor background_;
};

// The tool bar of a sheet: "ファイル(&F)", "計算(&C)" and "ヘルプ(&H)", each
// opening its menu (no calculation menu, no button).
class ToolBarWidget : public QWidget {
  Q_OBJECT
 public:
  ToolBarWidget(QWidget* parent, QMenu* fileMenu, QMenu* helpMenu, QMenu* calcMenu = nullptr,
                QMenu* editMenu = nullptr);
  QToolButton* fileButton() const { return file_; }
  QToolButton* editButton() const { return edit_; }
  QToolButton* calcButton() const { return calc_; }
  QToolButton* helpButton() const { return help_; }

 private:
  QToolButton* file_;
  QToolButton* calc_ = nullptr;
  QToolButton* edit_ = nullptr;
  QToolButton* help_;
};

}  // namespace fundolo::gui

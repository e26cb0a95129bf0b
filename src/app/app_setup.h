#pragma once
class QApplication;

namespace fundolo::gui {

// What every process showing the window needs first: the sheet font as the
// application font (with its substitute) and Qt's own dialog texts in Japanese.
void SetUpApplication(QApplication& app);

}  // namespace fundolo::gui

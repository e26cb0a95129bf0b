#pragma once
// The utilisation ratio (検定比) of a check in the tooltip of its verdict cell, read
// off the sheet at the moment the tooltip shows, so that it always matches what
// the sheet shows.
#include <QString>
#include <string>

#include "form/form.h"

class QObject;
class QWidget;

namespace fundolo::gui {

// "検定比 0.45 (要求 11.11 ÷ 許容 25.2)"; empty when the check shown has no ratio.
QString RatioTip(const Form& form, const std::string& verdictControl);

// Makes the widget of a control show its ratio as a tooltip when the control is
// the verdict cell of a check of either sheet; other widgets stay as they are.
// The filter belongs to `owner`. Called as each widget is made.
void InstallRatioTip(const Form& form, QObject* owner, const std::string& control, QWidget* w);

}  // namespace fundolo::gui

#pragma once
// The utilisation ratio (検定比) of a check in the tooltip of its verdict cell, read
// off the sheet at the moment the tooltip shows, so that it always matches what
// the sheet shows.
#include <QString>
#include <functional>
#include <string>

#include "form/form.h"

class QObject;
class QWidget;

namespace fundolo::gui {

// "検定比 0.45 (要求 11.11 ÷ 許容 25.2)"; empty when the check shown has no ratio.
QString RatioTip(const Form& form, const std::string& verdictControl);

// Makes the verdict widgets of both sheets show their ratio as a tooltip; `widget`
// gives the widget of a control by name. The filters belong to `owner`.
void InstallRatioTips(const Form& form, QObject* owner,
                      const std::function<QWidget*(const std::string&)>& widget);

}  // namespace fundolo::gui

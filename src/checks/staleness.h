#pragma once
// Whether the results a sheet shows still belong to its inputs. A step's results
// are current when pressing that step and the ones before it, on a copy of the
// sheet, would show exactly what the sheet shows now; otherwise they are stale.
// Decided by comparison, so it holds alike for what was typed, for a file opened
// from disk and for the command line.
#include <map>
#include <string>
#include <vector>

#include "form/form.h"

namespace fundolo {

// The stale steps of the sheet shown (1, 2, 3), in order; none on the start
// screen. The copy's steps run up to the first that shows a message: that step
// and the later ones are stale when the sheet shows verdicts of theirs.
// With `shownBy`, also which step shows each cell it wrote on the copy.
std::vector<int> StaleSteps(const Form& f, std::map<std::string, int>* shownBy = nullptr);

// "② ③" for {2, 3}.
std::string StepMarks(const std::vector<int>& steps);

// The stale steps of StaleSteps that were never computed: the sheet shows none of
// the cells they write (each still has its design text).
std::vector<int> NeverComputed(const Form& f, const std::vector<int>& stale,
                               const std::map<std::string, int>& shownBy);
// The status line for stale steps: "入力が変更されています。② ③ を計算し直して
// ください", and for those never computed "① は未計算です"; empty when none are
// stale.
std::string StaleStatusLine(const std::vector<int>& steps, const std::vector<int>& never = {});
// The same for the sheet shown.
std::string StaleStatusLine(const Form& f);

// The red line of every printed page of a sheet with stale steps:
// "再計算が必要: ② ③"; empty when none are stale.
std::string StalePageLine(const std::vector<int>& steps);

// The print command's question when the sheet shown is stale.
inline constexpr const char* kStalePrintQuestion =
    "入力が変更されています。計算し直してから印刷しますか？";

// "すべて計算": presses ①, ② and ③ of the sheet shown in turn, as the user
// presses them, and stops at the first that shows a message. The step that
// stopped, or 0.
int PressAllSteps(Form& f);

// Adds "すべて計算" to the window's menu commands as "RecalcAllAction".
void InstallRecalcAllAction(Form& f);

}  // namespace fundolo

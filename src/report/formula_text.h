#pragma once
// A formula line of a sheet as the report writes it: a control's text as the
// sheet shows it, a remembered value as FormatNumber writes it.
#include <string>

#include "sheet/formula_line.h"
#include "sheet/model.h"
#include "sheet/numbers.h"

namespace fundolo::report {

inline std::string FormulaText(const Model& m, formula::Line line) {
  return formula::Render(
      line, formula::Use::Report,
      [&](const char* name) -> const std::string& { return m.text(name); },
      [&](const char* name) { return FormatNumber(m.memory[name]); });
}

}  // namespace fundolo::report

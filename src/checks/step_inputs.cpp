#include "checks/step_inputs.h"

#include "sheet/numbers.h"

namespace fundolo {

namespace {

enum class Read {
  Number,       // read as a number
  Cover,        // a number, or "-" for an omitted cover
  CoverOrNone,  // the same, and empty counts as omitted
};

struct Input {
  const char* field;
  Read read = Read::Number;
};

bool Readable(const Control& c, Read read) {
  const std::string& t = c.text();
  if (IsNumber(t)) return true;
  if (read == Read::Number) return false;
  if (t == "-") return true;
  return read == Read::CoverOrNone && t.empty();
}

std::vector<Input> StripInputs(const Model& m, int step) {
  switch (step) {
    case 1:
      return {{"Edit1"}, {"Edit2"}, {"Edit3"}, {"Edit4"}, {"Edit5"}, {"ComboBox13"}, {"Edit15"}};
    case 2:
      return {{"Edit3"}, {"Edit8"}, {"Edit15"}, {"Edit6"}, {"Edit7", Read::Cover}, {"Edit9"}};
    case 3: {
      std::vector<Input> in = {{"Edit18"}, {"Edit12"}};
      if (m.controls["CheckBox1"].checked()) in.push_back({"Edit17"});
      for (const char* f : {"Edit10", "Edit11", "Edit13"}) in.push_back({f});
      in.push_back({"Edit14", Read::CoverOrNone});
      in.push_back({"Edit16", Read::CoverOrNone});
      in.push_back({"Edit19"});
      return in;
    }
  }
  return {};
}

std::vector<Input> MatInputs(const Model& m, int step) {
  switch (step) {
    case 1:
      return {{"Edit20"}, {"Edit21"},     {"Edit22"}, {"Edit23"},
              {"Edit26"}, {"ComboBox14"}, {"Edit25"}};
    case 2: {
      std::vector<Input> in = {{"Edit25"}, {"Edit27", Read::CoverOrNone}, {"Edit28"}, {"Edit31"}};
      if (!m.controls["CheckBox3"].checked()) {
        in.push_back({"Edit30"});
        in.push_back({"Edit42"});
      }
      in.push_back({"Edit24", Read::CoverOrNone});
      in.push_back({"Edit29"});
      return in;
    }
    case 3: {
      std::vector<Input> in = {{"Edit33"},
                               {"Edit35"},
                               {"Edit36"},
                               {"Edit37", Read::CoverOrNone},
                               {"Edit38", Read::CoverOrNone},
                               {"Edit40"},
                               {"Edit32"}};
      if (m.controls["Edit39"].enabled()) in.push_back({"Edit39"});
      in.push_back({"Edit44"});
      return in;
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> FirstUnreadableInput(const Form& f, int step) {
  const Model& m = f.model;
  const std::vector<Input> inputs = f.screen() == Screen::Strip ? StripInputs(m, step)
                                    : f.screen() == Screen::Mat ? MatInputs(m, step)
                                                                : std::vector<Input>{};
  for (const Input& i : inputs) {
    const Control* c = m.controls.find(i.field);
    if (c && !Readable(*c, i.read)) return std::string(i.field);
  }
  return std::nullopt;
}

bool IsNumericField(const std::string& name) {
  // The titles of the two sheets are free text.
  return name.rfind("Edit", 0) == 0 && name != "Edit34" && name != "Edit41";
}

}  // namespace fundolo

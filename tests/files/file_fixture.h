#pragma once
// A main window on a desktop whose file dialogs answer from a queue, for the data
// files and the file commands; with the sheets' worked inputs and a snapshot of
// every control to compare two windows by.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/cp932.h"
#include "files/file_real.h"
#include "form/file_state.h"
#include "desk.h"
#include "form/form.h"
#include "temp_dir.h"

namespace fundolo::test {

using FileDesk = Desk;

// One window: form, desktop and the helpers a user would use.
class Window {
 public:
  Window() : form(std::make_unique<Form>(desk, desk)) { form->FormCreate(); }

  Model& m() { return form->model; }
  Control& c(const std::string& name) { return form->model[name]; }
  const std::string& text(const std::string& name) { return form->model.text(name); }
  const std::string& fileName() { return form->fileState->currentFileName; }

  void type(const char* name, const std::string& t) {
    ASSERT_EQ(form->type(name, t), EventError::None);
  }
  void choose(const char* name, int i) { ASSERT_EQ(form->choose(name, i), EventError::None); }
  void check(const char* name, bool on) { ASSERT_EQ(form->check(name, on), EventError::None); }
  void click(const char* name) { ASSERT_EQ(form->click(name), EventError::None); }

  void open(const std::string& path) {
    desk.answers.push_back(path);
    form->runAction("OpenAction");
  }
  void saveAs(const std::string& path) {
    desk.answers.push_back(path);
    form->runAction("SaveAsAction");
  }
  void save() { form->runAction("SaveAction"); }
  void newSheet() { form->runAction("NewAction"); }

  std::vector<std::string> takeBoxes() { return desk.takeBoxes(); }

  // Strip ①②③ with the inputs of the sheet's worked example.
  void stripStep1() {
    type("Edit1", "50");
    type("Edit2", "1000");
    type("Edit3", "45");
    type("Edit4", "30");
    type("Edit5", "24");
    type("Edit6", "15");
    type("Edit15", "15");
    click("Button3");
  }
  void stripStep2() {
    choose("ComboBox1", 1);
    type("Edit8", "20");
    click("Button1");
  }
  void stripStep3() {
    type("Edit10", "364");
    type("Edit13", "60");
    choose("ComboBox2", 1);
    choose("ComboBox3", 4);
    click("Button5");
  }
  void stripSteps(bool eccentric, bool stirrups) {
    click("Panel3");
    type("Edit34", "北側 通り1");
    if (eccentric) check("CheckBox5", true);
    stripStep1();
    stripStep2();
    if (stirrups) {
      check("CheckBox1", true);
      type("Edit17", "20");
    }
    if (eccentric) {
      type("Edit43", "364");
      type("Edit45", "349");
      type("Edit46", "273");
      type("Edit47", "259");
    }
    stripStep3();
  }

  // Mat ①②③ under one support condition.
  void matSteps(int condition, bool singleMesh = false) {
    click("Panel210");
    type("Edit41", "べた基礎 A棟");
    type("Edit20", "1500");
    type("Edit21", "364");
    type("Edit22", "728");
    type("Edit25", "15");
    type("Edit26", "30");
    type("Edit23", "50");
    if (singleMesh) check("CheckBox3", true);
    click("Button6");
    choose("ComboBox6", condition);
    choose("ComboBox5", 1);
    type("Edit28", "20");
    choose("ComboBox11", 0);
    type("Edit31", "20");
    if (!singleMesh) {
      choose("ComboBox7", 1);
      type("Edit30", "15");
      choose("ComboBox12", 2);
      type("Edit42", "20");
    }
    click("Button7");
    type("Edit33", "364");
    type("Edit35", "15");
    type("Edit36", "60");
    check("CheckBox2", true);
    type("Edit39", "20");
    choose("ComboBox8", 1);
    choose("ComboBox9", 4);
    type("Edit44", "182");
    click("Button10");
  }

  // Every control's state as one line, for comparing two windows.
  std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> out;
    for (const Control* k : m().controls.all()) {
      std::ostringstream s;
      s << "text=" << k->text() << " font=" << k->fontColor() << " bg=" << k->background()
        << " visible=" << k->visible() << " enabled=" << k->enabled() << " checked=" << k->checked()
        << " index=" << k->index() << " at=" << k->left() << "," << k->top()
        << " size=" << k->width() << "x" << k->height();
      out[k->name()] = s.str();
    }
    return out;
  }
  // The same with what no control shows: the remembered values, the screen, the
  // eccentric mode and the pictures; a failed command leaves all of it.
  std::map<std::string, std::string> everything() {
    std::map<std::string, std::string> out = snapshot();
    for (const auto& [name, value] : m().memory.all()) out["~memory " + name] = FormatFileReal(value);
    out["~screen"] = std::to_string(static_cast<int>(form->screen()));
    out["~eccentric"] = m().eccentricMode;
    for (const auto& [name, d] : m().drawings) {
      std::ostringstream s;
      for (const Primitive& p : d.items) {
        s << static_cast<int>(p.kind) << ' ' << p.text;
        for (const Point& pt : p.points) s << ' ' << pt.x << ',' << pt.y;
        s << ';';
      }
      out["~drawing " + name] = s.str();
    }
    return out;
  }

  FileDesk desk;
  std::unique_ptr<Form> form;
};

// The differences between two snapshots, one line per control.
inline std::string Differences(const std::map<std::string, std::string>& a,
                               const std::map<std::string, std::string>& b) {
  std::string out;
  for (const auto& [name, state] : a) {
    auto it = b.find(name);
    if (it == b.end() || it->second != state)
      out += name + ":\n  " + state + "\n  " + (it == b.end() ? "(none)" : it->second) + "\n";
  }
  return out;
}

// A file's lines as the Part's tables give them, in code page 932 with CR LF.
inline std::string FileBytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += Utf8ToCp932(l) + "\r\n";
  return out;
}

}  // namespace fundolo::test

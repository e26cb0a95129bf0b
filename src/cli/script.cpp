/*
 * Reads a script stream one line at a time, checks its length and encoding, and carries each line
 * out against a Form owned by the runner. The runner passes itself to that form as both message
 * sink and platform, so what the form would show or open comes back here and is printed as a JSON
 * line. Commands written out in runLine are tried first, then the table filled by the
 * add...Commands methods. Answers given by earlier lines are held as state until a question uses
 * them up or, for save answers, the next command ends.
 */
#include "cli/script.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "cli/json_text.h"
#include "cli/state_json.h"
#include "files/cp932.h"
#include "files/utf8.h"
#include "sheet/form_names.h"

namespace fundolo {

using nlohmann::json;

namespace {

// The first word and the rest of the line after one blank, kept verbatim.
void SplitWord(const std::string& s, std::string& word, std::string& rest, bool& hasRest) {
  size_t sp = s.find(' ');
  if (sp == std::string::npos) {
    word = s;
    rest.clear();
    hasRest = false;
  } else {
    // Only the first blank separates: "set A  x" gives the word "set" and the rest "A  x", and
    // splitting that rest again leaves " x" with its leading blank. Text typed into a field thus
    // keeps its spacing.
    word = s.substr(0, sp);
    rest = s.substr(sp + 1);
    hasRest = true;
  }
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Accepts decimal digits with an optional leading minus, nothing else; "+5" and a lone "-" are
// refused. The limit of nine characters keeps the largest value at 999999999, so r cannot overflow
// a 32-bit int. On failure v is left untouched, so callers must test the result before reading it.
bool ParseInt(const std::string& s, int& v) {
  if (s.empty() || s.size() > 9) return false;
  size_t i = 0;
  bool neg = false;
  if (s[0] == '-') neg = true, i = 1;
  if (i == s.size()) return false;
  int r = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    r = r * 10 + (s[i] - '0');
  }
  v = neg ? -r : r;
  return true;
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
  // The form gets references to this runner, so it must not outlive it. It has to exist before the
  // command groups are added, since addCheckCommands already works on form().
  form_ = std::make_unique<Form>(*this, *this);
  form_->FormCreate();
  addFileCommands();
  addTextCommands();
  addReportCommands();
  addLoadCommands();
  addAssistCommands();
  addChangeCommands();
  addCheckCommands();
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::show(const Message& m) {
  out_ << JsonText(json{{"message", m.text}, {"icon", IconName(m.icon)}}) << "\n";
}

// The reply is used up by one question: "answer yes" covers the next confirm only, and any later
// one gets no.
bool ScriptRunner::confirm(const Message& m) {
  show(m);
  bool yes = answerYes_;
  answerYes_ = false;
  return yes;
}

void ScriptRunner::openDocument(const std::string& path) {
  out_ << JsonText(json{{"open", path}}) << "\n";
}

void ScriptRunner::copyPicture(const Drawing& picture) {
  out_ << JsonText(json{{"clipboard", DrawingJson(picture)}}) << "\n";
}

// Always returns false, so a command can report and stop with a single return statement.
bool ScriptRunner::fail(int lineNumber, const std::string& what) {
  err_ << "fundolo-cli: " << lineNumber << " 行目: " << what << "\n";
  return false;
}

bool ScriptRunner::runLine(const std::string& raw, int n) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty() || line[0] == '#') return true;
  std::string cmd, rest;
  bool hasRest;
  SplitWord(line, cmd, rest, hasRest);
  // Answers to save questions hold for the one command after them.
  struct Disarm {
    // Clears the queue on every way out of runLine, failures included. An "answer" line is exempt,
    // so several in a row build up a queue. Blank and comment lines return before this point and
    // use nothing up.
    ScriptRunner& r;
    bool on;
    ~Disarm() {
      if (!on) return;
      r.saveQuestions_ = false;
      r.saveAnswers_.clear();
      r.nextSaveAnswer_ = 0;
      r.dialogAnswer.clear();
    }
  } disarm{*this, saveQuestions_ && cmd != "answer"};
  Form& f = *form_;
  Model& m = f.model;
  // Names starting with '~' are treated as unknown, so scripts can neither drive nor dump those
  // controls.
  auto known = [&](const std::string& name) {
    return !name.empty() && name[0] != '~' && m.controls.find(name) != nullptr;
  };

  if (cmd == "sheet") {
    if (rest == "strip")
      f.click(form_names::kStripSheetButton);
    else if (rest == "mat")
      f.click(form_names::kMatSheetButton);
    else
      return fail(n, "sheet には strip か mat を指定します ('" + rest + "' ではありません)");
    return true;
  }
  if (cmd == "set") {
    std::string name, text;
    bool hasText;
    SplitWord(rest, name, text, hasText);
    if (!known(name)) return fail(n, "'" + name + "' という名前のコントロールはありません");
    if (f.type(name, text) != EventError::None)
      return fail(n, "'" + name + "' は入力欄でも選択欄でもありません");
    return true;
  }
  if (cmd == "choose") {
    auto w = Words(rest);
    int index;
    // The word count is tested first because w[1] exists only with two words; index is set only
    // once ParseInt succeeds.
    if (w.size() != 2 || !ParseInt(w[1], index)) return fail(n, "使い方: choose NAME INDEX");
    if (!known(w[0])) return fail(n, "'" + w[0] + "' という名前のコントロールはありません");
    EventError e = f.choose(w[0], index);
    if (e == EventError::WrongKind) return fail(n, "'" + w[0] + "' は選択欄ではありません");
    if (e == EventError::BadIndex)
      return fail(n, "'" + w[0] + "' に項目 " + w[1] + " はありません");
    return true;
  }
  if (cmd == "check") {
    auto w = Words(rest);
    if (w.size() != 2 || (w[1] != "0" && w[1] != "1")) return fail(n, "使い方: check NAME 0|1");
    if (!known(w[0])) return fail(n, "'" + w[0] + "' という名前のコントロールはありません");
    if (f.check(w[0], w[1] == "1") != EventError::None)
      return fail(n, "'" + w[0] + "' はチェックボックスではありません");
    return true;
  }
  if (cmd == "click") {
    auto w = Words(rest);
    if (w.size() != 1) return fail(n, "使い方: click NAME");
    if (!known(w[0])) {
      // Controls of the form win over an entry of the same name in otherClicks.
      auto other = otherClicks.find(w[0]);
      if (other == otherClicks.end())
        return fail(n, "'" + w[0] + "' という名前のコントロールはありません");
      other->second();
      return true;
    }
    f.click(w[0]);
    return true;
  }
  if (cmd == "dump") {
    auto w = Words(rest);
    // All names are checked before any state is read, so one bad name prints nothing.
    for (const auto& name : w)
      if (!known(name) && !otherStates.count(name))
        return fail(n, "'" + name + "' という名前のコントロールはありません");
    json j = json::object();
    if (w.empty()) {
      for (const Control* c : m.controls.all())
        if (c->name()[0] != '~' && OnSheet(m, *c)) j[c->name()] = StateJson(*c);
    } else {
      for (const auto& name : w)
        j[name] = known(name) ? StateJson(m.controls[name]) : otherStates[name]();
    }
    out_ << JsonText(j) << "\n";
    return true;
  }
  if (cmd == "memory") {
    auto w = Words(rest);
    if (w.empty()) return fail(n, "使い方: memory NAME ...");
    json j = json::object();
    for (const auto& name : w) {
      if (name == "EccentricMode") {
        // This value is a field of the model, not an entry in its memory, so it is answered before
        // the lookup.
        j[name] = m.eccentricMode;
        continue;
      }
      if (!m.memory.has(name)) return fail(n, "'" + name + "' という名前の記憶値はありません");
      j[name] = m.memory[name];
    }
    out_ << JsonText(j) << "\n";
    return true;
  }
  if (cmd == "clock") {
    std::tm t;
    if (!Clock::Parse(rest, t)) return fail(n, "使い方: clock YYYY-MM-DD HH:MM:SS");
    m.clock.fix(t);
    return true;
  }
  if (cmd == "action") {
    if (!f.runAction(rest)) return fail(n, "'" + rest + "' という名前のアクションはありません");
    return true;
  }
  if (cmd == "answer") {
    // Save answers are tried first; yes and no fall through to the flag that confirm reads.
    if (queueSaveAnswer(rest)) return true;
    if (rest != "yes" && rest != "no")
      return fail(n, "使い方: answer yes|no|save [PATH]|discard|cancel");
    answerYes_ = rest == "yes";
    return true;
  }
  if (cmd == "platform") {
    int major, minor;
    // "6.1" gives major 6 and minor 1. "6" has no dot and "6.1.3" leaves "1.3" as the minor part,
    // so both are refused.
    size_t dot = rest.find('.');
    if (dot == std::string::npos || !ParseInt(rest.substr(0, dot), major) ||
        !ParseInt(rest.substr(dot + 1), minor))
      return fail(n, "使い方: platform MAJOR.MINOR");
    m.version = PlatformVersion{major, minor};
    return true;
  }
  if (cmd == "figure") {
    auto w = Words(rest);
    if (w.size() != 1 || !known(w[0]) || m.controls[w[0]].kind() != ControlKind::Image)
      return fail(n, "使い方: figure IMAGE");
    // A control without a stored drawing prints an empty array and is not an error.
    auto it = m.drawings.find(w[0]);
    json pic = it == m.drawings.end() ? json::array() : DrawingJson(it->second);
    out_ << JsonText(json{{w[0], pic}}) << "\n";
    return true;
  }
  // Reached only when no built-in name matched, so a table entry named like one, such as "dump",
  // would never run.
  auto it = commands.find(cmd);
  if (it != commands.end()) return it->second(rest, n);
  return fail(n, "不明なコマンド '" + cmd + "'");
}

namespace {

// Reads one line into line, without its LF, never more than max bytes: false at the
// end of the stream, too long set when the line goes on beyond max.
bool ReadBoundedLine(std::istream& in, std::string& line, std::size_t max, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // A last line without LF still counts, while a stream ending right after an LF yields no
      // extra empty line.
      return !line.empty();
    }
    if (c == '\n') return true;
    // The CR of a CR LF is the line's end, not part of the line.
    if (line.size() >= max && !(line.size() == max && c == '\r')) {
      tooLong = true;
      return true;
    }
    line += static_cast<char>(c);
  }
}

}  // namespace

int ScriptRunner::run(std::istream& in) {
  std::string line;
  int n = 0;
  bool tooLong = false;
  // closed_ is tested before reading, so once a command closes the window no further line is
  // consumed and the run ends with 0.
  while (!closed_ && ReadBoundedLine(in, line, kMaxLineBytes, tooLong)) {
    ++n;
    if (tooLong) {
      fail(n, "行が長すぎます (1 行は " + std::to_string(kMaxLineBytes) + " バイトまでです)");
      return 2;
    }
    // Decoding comes before runLine, so comment lines must be valid in the chosen encoding too.
    // The length limit counts the bytes as read, before conversion.
    if (encoding_ == Encoding::Cp932) {
      std::size_t invalid = 0;
      line = Cp932ToUtf8(line, &invalid);
      if (invalid) {
        fail(n, "コードページ 932 として読めないバイトがあります");
        return 2;
      }
    } else if (std::size_t bad = 0; !IsValidUtf8(line, &bad)) {
      // bad counts from 0 and the message from 1, so an invalid first byte is reported as byte 1.
      fail(n, std::to_string(bad + 1) +
                  " バイト目が UTF-8 ではありません (コードページ 932 のスクリプトは --encoding "
                  "cp932 で読みます)");
      return 2;
    }
    if (!runLine(line, n)) return 2;
    // Flushing after each line lets a program that feeds the script interactively see the output
    // before it sends the next command.
    out_.flush();
  }
  return 0;
}

}  // namespace fundolo

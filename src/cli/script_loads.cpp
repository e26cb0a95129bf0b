// Script commands for the load dialogs TOKBottomDlg1 (strip) and TOKBottomDlg2 (mat):
//   cell DLG ROW COL TEXT     types TEXT (the rest after one blank) into a data cell
//   selectrows DLG TOP BOTTOM selects the rows "行挿入" and "行削除" act on
//   click DLG.Button1 …       the dialog's buttons: Button1, Button2, Button3, OKBtn,
//                             CancelBtn, and Close for its title bar
//   dump DLG                  {"DLG": {"visible", "rows" (the header is row 0), "total"}}
//   loadfile DLG              {"kaj1.txt": {"encoding", "text"}} or null when missing
// Rows are counted as the grid counts them: the header is row 0.
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

#include "cli/json_text.h"
#include "cli/script.h"
#include "files/text_file.h"
#include "loads/load_names.h"

namespace fundolo {

namespace {

using nlohmann::json;

bool ParseIndex(const std::string& s, int& v) {
  if (s.empty() || s.size() > 6) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return true;
}

// Takes the next word of rest (words are separated by single blanks, as typed).
bool NextWord(std::string& rest, std::string& word) {
  const size_t sp = rest.find(' ');
  word = rest.substr(0, sp);
  rest = sp == std::string::npos ? std::string() : rest.substr(sp + 1);
  return !word.empty();
}

const char* EncodingName(TextEncoding e) {
  switch (e) {
    case TextEncoding::Utf8Bom:
      return "utf-8-bom";
    case TextEncoding::Utf16LE:
      return "utf-16le";
    case TextEncoding::Utf16BE:
      return "utf-16be";
    case TextEncoding::Cp932:
      break;
  }
  return "cp932";
}

json DialogState(const LoadDialog& d) {
  json rows = json::array();
  for (int r = 0; r < d.table.rowCount(); ++r) {
    const LoadRow& row = d.table.row(r);
    rows.push_back(json::array({row[0], row[1], row[2]}));
  }
  return json{{"visible", d.visible()},
              {"rows", rows},
              {"total", d.table.total()},
              {"selection", json::array({d.table.selectionTop(), d.table.selectionBottom()})}};
}

}  // namespace

void ScriptRunner::addLoadCommands() {
  Form& f = form();
  auto dialog = [&f](const std::string& name) -> LoadDialog* {
    for (LoadKind k : {LoadKind::Strip, LoadKind::Mat})
      if (name == LoadSpec(k).className) return &f.loadDialog(k);
    return nullptr;
  };

  for (LoadKind k : {LoadKind::Strip, LoadKind::Mat}) {
    LoadDialog& d = f.loadDialog(k);
    const std::string name = d.spec().className;
    otherStates[name] = [&d] { return DialogState(d); };
    otherClicks[name + "." + load_names::kInsertRowsButton] = [&d] { d.InsertRows(); };
    otherClicks[name + "." + load_names::kDeleteRowsButton] = [&d] { d.DeleteRows(); };
    otherClicks[name + "." + load_names::kComputeTotalButton] = [&f, &d] { f.ComputeLoadTotal(d); };
    otherClicks[name + "." + load_names::kOkButton] = [&f, &d] { f.AcceptLoads(d); };
    otherClicks[name + "." + load_names::kCancelButton] = [&d] { d.Cancel(); };
    otherClicks[name + ".Close"] = [&d] { d.Close(); };
  }

  commands["cell"] = [this, dialog](const std::string& line, int n) {
    std::string rest = line, name, rowText, columnText;
    int row, column;
    if (!NextWord(rest, name) || !NextWord(rest, rowText) || !NextWord(rest, columnText) ||
        !ParseIndex(rowText, row) || !ParseIndex(columnText, column))
      return fail(n, "使い方: cell DIALOG ROW COLUMN TEXT");
    LoadDialog* d = dialog(name);
    if (!d) return fail(n, "'" + name + "' という名前の荷重ダイアログはありません");
    if (row < 1 || row > d->table.dataRowCount())
      return fail(n, name + " にデータ行 " + rowText + " はありません (1 から " +
                         std::to_string(d->table.dataRowCount()) + " まで)");
    if (column >= kLoadColumns) return fail(n, name + " に列 " + columnText + " はありません");
    d->table.setCell(row, column, rest);
    return true;
  };

  commands["selectrows"] = [this, dialog](const std::string& line, int n) {
    std::string rest = line, name, topText, bottomText;
    int top, bottom;
    if (!NextWord(rest, name) || !NextWord(rest, topText) || !NextWord(rest, bottomText) ||
        !rest.empty() || !ParseIndex(topText, top) || !ParseIndex(bottomText, bottom))
      return fail(n, "使い方: selectrows DIALOG TOP BOTTOM");
    LoadDialog* d = dialog(name);
    if (!d) return fail(n, "'" + name + "' という名前の荷重ダイアログはありません");
    const int last = d->table.dataRowCount();
    for (int r : {top, bottom})
      if (r < 1 || r > last)
        return fail(n, name + " にデータ行 " + std::to_string(r) + " はありません (1 から " +
                           std::to_string(last) + " まで)");
    d->table.selectRows(top, bottom);
    return true;
  };

  commands["loadfile"] = [this, dialog](const std::string& name, int n) {
    LoadDialog* d = dialog(name);
    if (!d) return fail(n, "使い方: loadfile TOKBottomDlg1|TOKBottomDlg2");
    const std::string key = PathToUtf8(d->loadFile().filename());
    std::string bytes;
    const std::error_code ec = ReadFileBytes(d->loadFile(), bytes);
    json j;
    if (ec == std::errc::no_such_file_or_directory) {
      j[key] = nullptr;
    } else if (ec) {
      return fail(n, PathToUtf8(d->loadFile()) + " を読めません: " + ErrorReasonText(ec));
    } else {
      const DecodedText t = DecodeText(bytes);
      j[key] = json{{"encoding", EncodingName(t.encoding)}, {"text", t.text}};
    }
    out() << JsonText(j) << "\n";
    return true;
  };
}

}  // namespace fundolo

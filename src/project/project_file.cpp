/*
 * Turns a house project into JSON text and back, and works out the paths that link the project
 * file to its data files. Reading goes from file bytes through a check of format name and version
 * to the sections, where an absent or null member leaves its default and a wrong type raises
 * ProjectError. Paths are stored relative to the project file's folder and resolved against it
 * again on use. Adding a line builds on that: the file is looked up among the resolved lines
 * before its relative path is recorded.
 */
#include "project/project_file.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "files/text_file.h"

namespace fundolo::project {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// Being noreturn, it may end a function that returns a value, as in ReadProject's catch block.
[[noreturn]] void Fail(const std::string& what) { throw ProjectError(what); }

// Null counts as absent, which matches the nulls ToJson writes for unset values. Asking for
// number_float accepts every number, because the parser stores 60 as an unsigned integer; other
// types must match exactly, so number_unsigned takes 1 but neither 1.0 nor -1. The pointer leads
// into object and lives no longer than it.
const json* Member(const json& object, const char* key, json::value_t type, const char* where) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  const bool number = type == json::value_t::number_float;
  if (number ? !it->is_number() : it->type() != type)
    Fail(std::string(where) + "の \"" + key + "\" の形が違います");
  return &*it;
}

std::string Text(const json& object, const char* key, const char* where) {
  const json* v = Member(object, key, json::value_t::string, where);
  return v ? v->get<std::string>() : std::string();
}

std::optional<double> Number(const json& object, const char* key, const char* where) {
  const json* v = Member(object, key, json::value_t::number_float, where);
  if (!v) return std::nullopt;
  const double d = v->get<double>();
  if (!std::isfinite(d) || d < 0)
    Fail(std::string(where) + "の \"" + key + "\" が正しくありません");
  return d;
}

// The empty object is static so that the returned reference stays valid; a missing section then
// reads like one without members.
const json& Object(const json& parent, const char* key) {
  static const json empty = json::object();
  const json* v = Member(parent, key, json::value_t::object, "物件ファイル");
  return v ? *v : empty;
}

json Optional(const std::optional<double>& v) { return v ? json(*v) : json(nullptr); }

}  // namespace

const char* StoreysText(Storeys s) { return s == Storeys::One ? "平屋" : "2階建て"; }

// With no title, a name "A" gives "A 基礎計算書"; with neither, the bare "基礎計算書" remains.
std::string Project::documentTitle() const {
  if (!document.title.empty()) return document.title;
  return name.empty() ? std::string("基礎計算書") : name + " 基礎計算書";
}

std::string ToJson(const Project& p) {
  json lines = json::array();
  // Order is written from 1 by position, so FromJson's sort restores the same sequence.
  for (std::size_t i = 0; i < p.lines.size(); ++i)
    lines.push_back({{"order", i + 1}, {"label", p.lines[i].label}, {"path", p.lines[i].path}});
  const json j{
      {"format", kFormatName},
      {"version", kFormatVersion},
      {"house", {{"name", p.name}, {"address", p.address}, {"designer", p.designer}}},
      {"rules",
       {{"storeys", static_cast<int>(p.rules.storeys)},
        {"frostDepth", Optional(p.rules.frostDepth)}}},
      {"ground",
       {{"bearing", Optional(p.ground.bearing)},
        {"survey", p.ground.survey.empty() ? json(nullptr) : json(p.ground.survey)}}},
      {"lines", lines},
      {"document",
       {{"title", p.document.title}, {"sort", p.document.sortByName ? "name" : "project"}}},
  };
  return j.dump(2) + "\n";
}

Project FromJson(std::string_view text) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    Fail("物件ファイルの JSON が正しくありません (" + std::to_string(e.byte) + " バイト目)");
  }
  // The object test must come first: value() throws a JSON type error on anything else.
  if (!j.is_object() || j.value("format", std::string()) != kFormatName)
    Fail("物件ファイルではありません");
  const json* version = Member(j, "version", json::value_t::number_unsigned, "物件ファイル");
  if (!version) Fail("物件ファイルに版 (\"version\") がありません");
  // Compared in the wide type, since 4294967297 narrowed to 32 bits would become 1 and pass.
  if (version->get<unsigned long long>() > static_cast<unsigned>(kFormatVersion))
    Fail("この物件ファイルは新しい版 (" + version->dump() + ") で作られています。" +
         "この版のプログラムでは読めません");

  Project p;
  const json& house = Object(j, "house");
  p.name = Text(house, "name", "house");
  p.address = Text(house, "address", "house");
  p.designer = Text(house, "designer", "house");

  const json& rules = Object(j, "rules");
  if (const json* s = Member(rules, "storeys", json::value_t::number_unsigned, "rules")) {
    const auto n = s->get<unsigned long long>();
    if (n != 1 && n != 2) Fail("rules の \"storeys\" は 1 (平屋) か 2 (2階建て) です");
    p.rules.storeys = n == 1 ? Storeys::One : Storeys::Two;
  }
  p.rules.frostDepth = Number(rules, "frostDepth", "rules");

  const json& ground = Object(j, "ground");
  p.ground.bearing = Number(ground, "bearing", "ground");
  p.ground.survey = Text(ground, "survey", "ground");

  if (const json* lines = Member(j, "lines", json::value_t::array, "物件ファイル")) {
    struct Ordered {
      double order;
      Line line;
    };
    std::vector<Ordered> read;
    for (std::size_t i = 0; i < lines->size(); ++i) {
      const json& l = (*lines)[i];
      const std::string where = "lines の " + std::to_string(i + 1) + " 番目";
      if (!l.is_object()) Fail(where + "の形が違います");
      Line line{Text(l, "path", where.c_str()), Text(l, "label", where.c_str())};
      if (line.path.empty()) Fail(where + "にファイル (\"path\") がありません");
      const std::optional<double> order = Number(l, "order", where.c_str());
      // A line without an order takes its 1-based place. Orders 2, none, 1 become 2, 2, 1, so the
      // third line comes first and the other two keep their sequence.
      read.push_back({order ? *order : static_cast<double>(i + 1), std::move(line)});
    }
    // Lines by their order; lines of the same order as the file lists them.
    std::stable_sort(read.begin(), read.end(),
                     [](const Ordered& a, const Ordered& b) { return a.order < b.order; });
    for (Ordered& o : read) p.lines.push_back(std::move(o.line));
  }

  const json& document = Object(j, "document");
  p.document.title = Text(document, "title", "document");
  const std::string sort = Text(document, "sort", "document");
  // Absent or empty means project order; any other unknown word is refused.
  if (!sort.empty() && sort != "name" && sort != "project")
    Fail("document の \"sort\" は project か name です");
  p.document.sortByName = sort == "name";
  return p;
}

Project ReadProject(const fs::path& file) {
  std::string bytes;
  if (const std::error_code ec = ReadFileBytes(file, bytes)) Fail(OpenErrorText(file, ec));
  // A byte-order mark, as some editors write one, is no part of the JSON.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  // FromJson knows only the text, so its message is wrapped here with the file's name.
  try {
    return FromJson(bytes);
  } catch (const ProjectError& e) {
    Fail("物件ファイル \"" + PathToUtf8(file) + "\" を読めません。" + e.what());
  }
}

std::optional<std::string> WriteProject(const fs::path& file, const Project& p) {
  if (const std::error_code ec = WriteFileAtomically(file, ToJson(p)))
    return CreateErrorText(file, ec);
  return std::nullopt;
}

namespace {

// A bare file name has an empty parent; "." lets Absolute turn it into the current folder.
fs::path Folder(const fs::path& projectFile) {
  const fs::path dir = projectFile.parent_path();
  return dir.empty() ? fs::path(".") : dir;
}

fs::path Resolve(const fs::path& projectFile, const std::string& recorded) {
  const fs::path p = PathFromUtf8(recorded);
  if (p.is_absolute()) return p;
  return (projectFile.parent_path() / p).lexically_normal();
}

// Works on the text of the path, so the file need not exist and links are not followed.
fs::path Absolute(const fs::path& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return (ec ? p : a).lexically_normal();
}

}  // namespace

fs::path LineFile(const fs::path& projectFile, const Line& line) {
  return Resolve(projectFile, line.path);
}

// The empty check matters: resolving an empty path would yield the project's folder instead of no
// file.
fs::path SurveyFile(const fs::path& projectFile, const Ground& ground) {
  return ground.survey.empty() ? fs::path() : Resolve(projectFile, ground.survey);
}

// Both sides are made absolute first, as a relative path needs a common root. From /a/b/h.fundolo,
// the file /a/c/x.nuk becomes "../c/x.nuk".
std::string RelativePath(const fs::path& projectFile, const fs::path& file) {
  const fs::path from = Absolute(Folder(projectFile));
  const fs::path to = Absolute(file);
  const fs::path rel = to.lexically_relative(from);
  // Another drive or root: no relative path leads there.
  const fs::path kept = rel.empty() ? to : rel;
  const std::u8string s = kept.generic_u8string();
  return std::string(s.begin(), s.end());
}

int FindLine(const Project& p, const fs::path& projectFile, const fs::path& file) {
  const fs::path wanted = Absolute(file);
  std::error_code ec;
  for (std::size_t i = 0; i < p.lines.size(); ++i) {
    const fs::path have = Absolute(LineFile(projectFile, p.lines[i]));
    // Equal text settles it even for files that don't exist; equivalent then finds the same file
    // under another spelling or through a link. With ec, a missing file counts as no match instead
    // of throwing.
    if (have == wanted || fs::equivalent(have, wanted, ec)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::string> AddLine(Project& p, const fs::path& projectFile, const fs::path& file,
                                   std::string label) {
  std::string ext = PathToUtf8(file.extension());
  // Lower-cased so that ".NUK" passes too; the cast keeps UTF-8 bytes above 0x7F from reaching
  // tolower as negative values.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string name = PathToUtf8(file.filename());
  if (ext != ".nuk" && ext != ".bek")
    return "\"" + name + "\" は布基礎 (.nuk) でもべた基礎 (.bek) のファイルでもありません";
  if (FindLine(p, projectFile, file) >= 0) return "\"" + name + "\" はすでにこの物件にあります";
  if (label.empty()) label = PathToUtf8(file.stem());
  // Reached only after both checks, so a refusal leaves the project unchanged.
  p.lines.push_back({RelativePath(projectFile, file), std::move(label)});
  return std::nullopt;
}

void RelocateLine(Project& p, const fs::path& projectFile, std::size_t line, const fs::path& file) {
  // The label and the position stay; at() throws std::out_of_range for an index past the end.
  p.lines.at(line).path = RelativePath(projectFile, file);
}

}  // namespace fundolo::project

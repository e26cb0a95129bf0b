#pragma once
// The house project "物件" (NAME.fundolo): what belongs to a house rather than to
// one of its foundation lines. The names for the document's cover, the storeys
// and the other settings the rules read, the ground (a typed bearing capacity or
// the survey file), the lines as data files relative to the project file with a
// label and an order, and the options of the calculation document. UTF-8 JSON
// with a format version, replaced atomically; the data files stay as they are and
// open on their own.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fundolo::project {

inline constexpr const char* kExtension = ".fundolo";
inline constexpr const char* kFormatName = "fundolo-project";
// The version this program writes; a file of a later version is refused, not
// half read.
inline constexpr int kFormatVersion = 1;

// What the project file cannot be read for; what() is the message for the user.
struct ProjectError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The house's storeys, which the notice's rules read.
enum class Storeys { One = 1, Two = 2 };
// "平屋" or "2階建て".
const char* StoreysText(Storeys s);

// The settings the rules read for every line of the house.
struct RuleSettings {
  Storeys storeys = Storeys::Two;
  // The local frost depth in cm; none: not checked.
  std::optional<double> frostDepth;
};

struct Ground {
  // The allowable bearing capacity typed for the house (kN/㎡).
  std::optional<double> bearing;
  // The screw-weight sounding survey file (NAME.sws.csv), relative to the project
  // file like the lines; empty for none.
  std::string survey;
};

struct Line {
  // The data file (.nuk or .bek), relative to the project file's folder with "/"
  // between folders; absolute only where no relative path leads there (another
  // drive).
  std::string path;
  std::string label;  // "X1通り"
};

struct DocumentOptions {
  // The title of the cover; empty gives "<house name> 基礎計算書".
  std::string title;
  // The document takes the lines by their file names rather than in project order.
  bool sortByName = false;
};

struct Project {
  std::string name, address, designer;  // the house, for the cover
  RuleSettings rules;
  Ground ground;
  std::vector<Line> lines;  // in the project's order
  DocumentOptions document;

  // The document's title as the cover prints it.
  std::string documentTitle() const;
};

// The project as its file holds it (UTF-8 JSON, two-space indent, a final newline).
std::string ToJson(const Project& p);
// Reads the text of a project file; throws ProjectError naming what is wrong.
Project FromJson(std::string_view text);

// Reads a project file; throws ProjectError with a message that names the file.
Project ReadProject(const std::filesystem::path& file);
// Writes it atomically; the message why not, or none.
std::optional<std::string> WriteProject(const std::filesystem::path& file, const Project& p);

// Where a line's file is, seen from where the project file is named.
std::filesystem::path LineFile(const std::filesystem::path& projectFile, const Line& line);
std::filesystem::path SurveyFile(const std::filesystem::path& projectFile, const Ground& ground);
// The path a project file records for `file`: relative to its folder, "/" between
// folders.
std::string RelativePath(const std::filesystem::path& projectFile,
                         const std::filesystem::path& file);

// The line of `file` in the project, or -1.
int FindLine(const Project& p, const std::filesystem::path& projectFile,
             const std::filesystem::path& file);

// Adds a data file as the last line, labelled by its name without the extension
// when no label is given. The message why not: no .nuk / .bek file, or a file
// already in the project (a line belongs to one project once).
std::optional<std::string> AddLine(Project& p, const std::filesystem::path& projectFile,
                                   const std::filesystem::path& file, std::string label = {});

// A line found again at another place: its path is recorded anew, relative.
void RelocateLine(Project& p, const std::filesystem::path& projectFile, std::size_t line,
                  const std::filesystem::path& file);

}  // namespace fundolo::project

// fundolo-cli sws: the bearing capacity of screw-weight sounding tests from their
// CSV files, by notice No. 1113 of 2001 第2 第三号, with the settlement warnings.
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/batch.h"
#include "files/text_file.h"
#include "ground/sws_csv.h"
#include "sheet/numbers.h"

namespace fundolo::batch {

namespace {

using json = nlohmann::ordered_json;

const char* kSwsUsage = "使い方: fundolo-cli sws FILE.csv... [--df CM] [--gl M] [--json]\n";

// Two bands are told apart: a value other than Within2m is named as the deeper one.
const char* BandName(SwsBand b) { return b == SwsBand::Within2m ? "within2m" : "from2to5m"; }

// One point's record. meanNsw and qa are written as null when the point has no value, so the keys
// are present in each record and a missing result cannot be mistaken for 0.
json PointJson(const std::string& file, const SwsPointResult& p) {
  json warnings = json::array();
  for (const SwsWarning& w : p.warnings)
    warnings.push_back({{"band", BandName(w.band)},
                        {"top", w.top},
                        {"bottom", w.bottom},
                        {"wsw", w.wsw},
                        {"text", SwsWarningText(w)}});
  json j = {{"file", file}, {"point", p.name}, {"coveredCm", p.coveredCm}};
  j["meanNsw"] = p.meanNsw ? json(*p.meanNsw) : json(nullptr);
  j["qa"] = p.qa ? json(*p.qa) : json(nullptr);
  j["warnings"] = warnings;
  return j;
}

}  // namespace

int RunSwsCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  bool asJson = false;
  long double df = 0, gl = 0;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      asJson = true;
    } else if (a == "--df" || a == "--gl") {
      // The end of the arguments is tested first, which keeps args[i + 1] in range. The value is
      // consumed with its option, so "--gl -0.5" is read as a number and not as an unknown option;
      // only --df refuses a negative one.
      if (i + 1 == args.size() || !IsNumber(args[i + 1]) ||
          (a == "--df" && ParseNumber(args[i + 1]) < 0)) {
        err << "fundolo-cli: " << a << " には " << (a == "--df" ? "0 以上の" : "")
            << "数値が要ります\n"
            << kSwsUsage;
        return 2;
      }
      (a == "--df" ? df : gl) = ParseNumber(args[++i]);
    } else if (a.size() > 1 && a[0] == '-') {
      err << "fundolo-cli: 不明なオプション '" << a << "'\n" << kSwsUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    err << kSwsUsage;
    return 2;
  }

  // The points of every file make one survey: the house's, whose least qa governs.
  SwsSurvey survey;
  // Runs parallel to survey: entry i names the file that point i came from. Both must be extended
  // together, as the output below looks up the file by the index of the result's point.
  std::vector<std::string> fileOf;
  bool unreadable = false;
  for (const std::string& f : files) {
    const SwsRead r = ReadSwsFile(PathFromUtf8(f));
    // An unreadable file does not stop the run: the points of the others are still computed and
    // printed, and the exit status becomes 2 at the end.
    if (!r.ok()) {
      unreadable = true;
      err << "fundolo-cli: " << r.error << "\n";
      if (asJson) out << json{{"file", f}, {"error", r.error}}.dump() << "\n";
      continue;
    }
    for (const SwsPoint& p : r.survey) {
      survey.push_back(p);
      fileOf.push_back(f);
    }
  }
  // Both options default to 0. The result is empty when the values are too large to give a base
  // depth, and nothing is computed then.
  const std::optional<double> baseDepth = SwsBaseDepth(df, gl);
  if (!baseDepth) {
    err << "fundolo-cli: --df と --gl の値が大きすぎます\n" << kSwsUsage;
    return 2;
  }
  const double base = *baseDepth;
  const SwsResult result = ComputeSws(survey, base);
  for (std::size_t i = 0; i < result.points.size(); ++i) {
    const SwsPointResult& p = result.points[i];
    if (asJson) {
      out << PointJson(fileOf[i], p).dump() << "\n";
      continue;
    }
    out << fileOf[i] << "\t地点 " << p.name << "\t" << SwsPointSummary(p) << "\n";
    if (const std::string note = SwsCoverageNote(p, base); !note.empty())
      out << "\t" << note << "\n";
    for (const SwsWarning& w : p.warnings) out << "\t" << SwsWarningText(w) << "\n";
  }
  if (asJson) {
    // The closing record for the whole survey has no "file" key, which tells it from the point
    // records. It is written even when no point was read, whereas the text form prints its last
    // line only if there are points.
    json g = {{"baseDepth", base}};
    // A negative index means that no point governs; it has to be tested before the cast, which
    // would turn -1 into a huge index.
    g["governing"] = result.governing < 0
                         ? json(nullptr)
                         : json(result.points[static_cast<std::size_t>(result.governing)].name);
    g["qa"] = result.qa() ? json(*result.qa()) : json(nullptr);
    g["bearing"] = result.qa() ? json(static_cast<long long>(SwsBearingForSheet(*result.qa())))
                               : json(nullptr);
    g["settlement"] = result.settlementToExamine;
    g["source"] = kSwsSource;
    out << g.dump() << "\n";
  } else if (!result.points.empty()) {
    out << "基礎底面: 調査地盤面から " << FormatSwsDepth(base) << " m 下\t"
        << SwsGoverningText(result) << "\t" << kSwsSource << "\n";
  }
  // An unreadable file outranks the settlement finding, since the result then rests on only part
  // of the survey.
  if (unreadable) return 2;
  return result.settlementToExamine ? 1 : 0;
}

}  // namespace fundolo::batch

#include "checks/plausibility.h"

#include <algorithm>
#include <optional>

#include "mat/mat_bars.h"
#include "sheet/numbers.h"
#include "strip/rebar.h"

namespace fundolo {

namespace {

class Rules {
 public:
  explicit Rules(const Model& m) : m_(m) {}
  std::vector<InputWarning> out;

  std::optional<double> number(const char* field) const {
    const std::string& t = m_.text(field);
    if (!IsNumber(t)) return std::nullopt;
    return static_cast<double>(ParseNumber(t));
  }

  void warn(int step, const char* field, std::string message) {
    for (const InputWarning& w : out)
      if (w.field == field) return;  // one mark per field: the first reason
    out.push_back({step, field, std::move(message)});
  }

  // A length that must be greater than zero.
  void positive(int step, const char* field, const char* what) {
    if (auto v = number(field); v && *v <= 0)
      warn(step, field, std::string(what) + "が0以下です。正の値を入力してください");
  }
  // A load or depth that must not be negative.
  void notNegative(int step, const char* field, const char* what) {
    if (auto v = number(field); v && *v < 0) warn(step, field, std::string(what) + "が負の値です");
  }
  // A width that must be smaller than the one it stands on.
  void narrower(int step, const char* field, const char* what, const char* wider,
                const char* widerWhat) {
    auto b = number(field), B = number(wider);
    if (b && B && *b > 0 && *B > 0 && *b >= *B)
      warn(step, field, std::string(what) + "が" + widerWhat + "以上です");
  }
  // A cover (with half the bar) that leaves an effective depth of zero or less;
  // an omitted cover ("-") takes 7 cm off.
  void cover(int step, const char* coverField, bool given, double halfBar, const char* depthField,
             const char* depthWhat) {
    auto d = number(depthField);
    if (!d || *d <= 0) return;  // the depth has its own mark
    if (given) {
      auto s = number(coverField);
      if (s && *s + halfBar >= *d)
        warn(step, coverField,
             std::string("かぶり厚と鉄筋径の半分が") + depthWhat +
                 "以上です。有効せいが0以下になります");
    } else if (*d <= 7) {
      warn(step, depthField, std::string(depthWhat) + "が7cm以下です。j=7/8(d-7)が0以下になります");
    }
  }
  // A bar selector whose text is none of its bars: the first bar is used.
  void bar(int step, const char* selector) {
    const Control& c = m_.controls[selector];
    if (c.index() >= 0 || c.items().empty() || !c.enabled()) return;
    if (c.text() == c.items().front()) return;
    warn(step, selector, "一覧にない鉄筋です。" + c.items().front() + " として計算されます");
  }
  bool enabled(const char* field) const { return m_.controls[field].enabled(); }
  const Model& model() const { return m_; }

 private:
  const Model& m_;
};

void StripRules(Rules& r) {
  const Model& m = r.model();
  r.positive(1, "Edit2", "基礎長さL");
  r.positive(1, "Edit3", "ﾌｰﾁﾝｸﾞ幅B");
  r.notNegative(1, "Edit1", "鉛直荷重W");
  r.notNegative(1, "Edit5", "根入深さDf");
  r.positive(2, "Edit6", "ﾌｰﾁﾝｸﾞ厚d");
  r.positive(2, "Edit15", "立上り幅b");
  r.narrower(2, "Edit15", "立上り幅b", "Edit3", "ﾌｰﾁﾝｸﾞ幅B");
  r.bar(2, "ComboBox1");
  r.positive(2, "Edit8", "主筋の間隔@");
  r.cover(2, "Edit7", CoverGiven(m.text("Edit7")),
          strip_rebar::Chosen(strip_rebar::kFooting, m.controls["ComboBox1"]).diameter / 2, "Edit6",
          "ﾌｰﾁﾝｸﾞ厚d");

  r.positive(3, "Edit10", "開口幅の最大スパンl");
  r.positive(3, "Edit11", "負担幅B");
  r.positive(3, "Edit12", "梁幅b");
  r.narrower(3, "Edit12", "梁幅b", "Edit11", "負担幅B");
  r.positive(3, "Edit13", "梁せいh");
  r.bar(3, "ComboBox2");
  r.bar(3, "ComboBox3");
  if (r.enabled("Edit17")) {
    r.bar(3, "ComboBox4");
    r.positive(3, "Edit17", "せん断補強筋の間隔@");
  }
  const bool covers = CoverGiven(m.text("Edit14")) && CoverGiven(m.text("Edit16"));
  r.cover(3, "Edit14", covers,
          strip_rebar::Chosen(strip_rebar::kBeam, m.controls["ComboBox2"]).diameter / 2, "Edit13",
          "梁せいh");
  r.cover(3, "Edit16", covers,
          strip_rebar::Chosen(strip_rebar::kBeam, m.controls["ComboBox3"]).diameter / 2, "Edit13",
          "梁せいh");
}

void MatRules(Rules& r) {
  const Model& m = r.model();
  r.notNegative(1, "Edit20", "鉛直荷重W");
  r.positive(1, "Edit21", "短辺Lx");
  r.positive(1, "Edit22", "長辺Ly");
  r.positive(1, "Edit25", "ｽﾗﾌﾞ厚d");
  r.notNegative(1, "Edit26", "根入深さDf");

  r.bar(2, "ComboBox5");
  r.positive(2, "Edit28", "上端筋Lx方向の間隔@");
  r.bar(2, "ComboBox11");
  r.positive(2, "Edit31", "上端筋Ly方向の間隔@");
  // A single mesh has no bottom bars.
  const bool single = m.controls["CheckBox3"].checked();
  if (!single) {
    r.bar(2, "ComboBox7");
    r.positive(2, "Edit30", "下端筋Lx方向の間隔@");
    r.bar(2, "ComboBox12");
    r.positive(2, "Edit42", "下端筋Ly方向の間隔@");
  }
  const bool slabCovers = CoverGiven(m.text("Edit24")) && CoverGiven(m.text("Edit27"));
  r.cover(2, "Edit24", slabCovers, MatPick(kMatSlabBars, m.controls["ComboBox5"]).diameter / 2,
          "Edit25", "ｽﾗﾌﾞ厚d");
  r.cover(2, "Edit27", slabCovers,
          MatPick(kMatSlabBars, m.controls[single ? "ComboBox5" : "ComboBox7"]).diameter / 2,
          "Edit25", "ｽﾗﾌﾞ厚d");

  r.positive(3, "Edit33", "開口幅の最大スパンl");
  r.positive(3, "Edit35", "梁幅b");
  r.positive(3, "Edit36", "梁せいh");
  r.positive(3, "Edit44", "負担幅B'");
  r.bar(3, "ComboBox8");
  r.bar(3, "ComboBox9");
  if (r.enabled("Edit39")) {
    r.bar(3, "ComboBox10");
    r.positive(3, "Edit39", "あばら筋の間隔@");
  }
  const bool beamCovers = CoverGiven(m.text("Edit37")) && CoverGiven(m.text("Edit38"));
  r.cover(3, "Edit37", beamCovers, MatPick(kMatBeamBars, m.controls["ComboBox8"]).diameter / 2,
          "Edit36", "梁せいh");
  r.cover(3, "Edit38", beamCovers, MatPick(kMatBeamBars, m.controls["ComboBox9"]).diameter / 2,
          "Edit36", "梁せいh");
}

}  // namespace

std::vector<InputWarning> InputWarnings(const Form& f) {
  Rules r(f.model);
  if (f.screen() == Screen::Strip) StripRules(r);
  if (f.screen() == Screen::Mat) MatRules(r);
  return std::move(r.out);
}

std::vector<int> DoubtedSteps(const std::vector<InputWarning>& warnings) {
  int from = 4;
  for (const InputWarning& w : warnings) from = std::min(from, w.step);
  std::vector<int> out;
  for (int s = from; s <= 3; ++s) out.push_back(s);
  return out;
}

}  // namespace fundolo

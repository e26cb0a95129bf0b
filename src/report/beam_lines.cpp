#include "report/beam_lines.h"

#include "sheet/numbers.h"

namespace fundolo::report {

void SetBeamLines(const Model& m, ReportProject& p, const BeamLines& n, bool covers, bool shear) {
  auto t = [&](const char* name) -> const std::string& { return m.text(name); };
  auto set = [&](int line, std::string text) { p.SetParam(n.keys[line], std::move(text)); };

  // The lever arm with both covers, or the 7 cm the sheet takes without them.
  auto moment = [&](const char* head, const char* const (&c)[8], const char* arm) {
    std::string out = std::string(head) + t(c[0]) + "×" + t(c[1]) + "×" + t(c[2]) + "^2=" +
                      t(c[3]) + "Nm   " + arm + "=7/8×(" + t(c[4]);
    if (covers) out += std::string("-") + t(c[5]) + "-" + t(c[6]) + "/2";
    else out += "-7";
    return out + ")=" + t(c[7]) + "cm";
  };
  auto allowable = [&](const char* head, const char* const (&c)[6], const char* moment) {
    return std::string(head) + t(c[0]) + "×" + t(c[1]) + "×" + t(c[2]) + "/100=" + t(c[3]) +
           "Nm " + t(c[4]) + moment + "→" + t(c[5]);
  };

  set(0, moment("M中央=1/8×", n.mMid, "ju"));
  set(1, moment("M端部=1/12×", n.mEnd, "jd"));
  set(2, allowable("許容曲げﾓｰﾒﾝﾄ Ma中央=", n.maMid, "M中央"));
  set(3, allowable("許容曲げﾓｰﾒﾝﾄ Ma端部=", n.maEnd, "M端部"));
  set(4, "αfs=" + FormatNumber(m.memory[n.alpha]) + "×" + t(n.fs) + "=" + t(n.qa[2]));
  if (shear)
    set(5, "0.5ft(pw-0.002)=0.5×" + t(n.ft) + "×(" + t(n.pw) + "-0.002)=" + t(n.qa[3]));
  else
    set(5, "0.5ft(pw-0.002)=0");
  set(6, "Q=1/2×" + t(n.q[0]) + "×" + t(n.q[1]) + "×" + t(n.q[2]) + "=" + t(n.q[3]) + "N");
  set(7, "許容せん断力 Qa=" + t(n.qa[0]) + "×" + t(n.qa[1]) + "×(" + t(n.qa[2]) + "+" +
             t(n.qa[3]) + ")=" + t(n.qa[4]) + "N " + t(n.qa[5]) + "Q→" + t(n.qa[6]));
}

}  // namespace fundolo::report

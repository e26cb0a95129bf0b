#include "sheet/beam_check.h"

namespace fundolo {

BeamStirrups ComputeBeamStirrups(Ext aw, Ext spacing, Ext widthM, Ext ft) {
  BeamStirrups r;
  r.run([&] {
    // Spacing and width in cm.
    const double pw = Round5(Div(aw, spacing * widthM * 100));
    r.pw = pw;
    // The ratio against the double 0.002: for every double pw the same verdict as
    // against 0.002L, which lies just below it with no double in between.
    r.pwMeetsMinimum = !(pw < 0.002);
    // The bounds as extended constants, like the 0.002 of the same term.
    const Ext pwUsed = pw > 0.012L ? 0.012L : static_cast<Ext>(pw);
    const Ext ftUsed = ft > 19500 ? 19500 : ft;
    r.term = Round2(0.5L * ftUsed * (pwUsed - 0.002L));
  });
  return r;
}

BeamLeverArms ComputeBeamLeverArms(Ext h, bool coversGiven, Ext coverTop, Ext coverBottom,
                                   Ext diameterTop, Ext diameterBottom) {
  BeamLeverArms r;
  r.run([&] {
    Ext top, bottom;
    if (coversGiven) {
      // d is the depth less the cover and half the bar.
      top = (h - coverTop - diameterTop / 2) * 0.875L;
      bottom = (h - coverBottom - diameterBottom / 2) * 0.875L;
    } else {
      top = bottom = (h - 7) * 0.875L;
    }
    r.top = Round3(top);
    r.bottom = Round3(bottom);
  });
  return r;
}

BeamDesignMoments ComputeBeamDesignMoments(Ext span, Ext sigmaE, Ext loadedWidth,
                                           BeamMomentGrouping grouping) {
  BeamDesignMoments r;
  r.run([&] {
    const Ext l = span, B = loadedWidth;
    // N/m² × m × m² = N·m.
    if (grouping == BeamMomentGrouping::LoadTimesSpanSquared) {
      r.mid = Round0(l * l * (sigmaE * 0.125L * 1000 * B));
      r.end = Round0(l * l * (1.0L / 12 * sigmaE * 1000 * B));
    } else {
      const Ext l2 = l * l;
      r.mid = Round0(l2 * (1.0L / 8) * sigmaE * 1000 * B);
      r.end = Round0(l2 * (1.0L / 12) * sigmaE * 1000 * B);
    }
  });
  return r;
}

BeamAllowableMoments ComputeBeamAllowableMoments(Ext areaTop, Ext areaBottom, Ext ft, Ext leverTop,
                                                 Ext leverBottom, double designMid,
                                                 double designEnd) {
  BeamAllowableMoments r;
  r.run([&] {
    // at × ft × j is in N·cm; ÷ 100 gives N·m.
    const double mid = Round0(areaTop * ft * leverTop / 100);
    r.mid = mid;
    const double end = Round0(areaBottom * ft * leverBottom / 100);
    r.end = end;
    r.midHolds = !(mid < designMid);
    r.endHolds = !(end < designEnd);
  });
  return r;
}

BeamShear ComputeBeamShear(Ext sigmaE, Ext loadedWidth, Ext span, double designEnd, Ext fs,
                           Ext widthCm, Ext leverTop, Ext stirrupTerm) {
  BeamShear r;
  r.run([&] {
    const double q = Round0(sigmaE * 0.5L * 1000 * loadedWidth * span);
    r.q = q;
    // The shear-span factor from the rounded end moment and shear, kept within 1 … 2.
    double alpha = Store(Div(4, Div(static_cast<Ext>(designEnd) * 100, q) + 1));
    if (alpha >= 2) alpha = 2;
    if (alpha <= 1) alpha = 1;
    r.alpha = alpha;
    const double alphaFs = Round2(static_cast<Ext>(alpha) * fs);
    r.alphaFs = alphaFs;
    // The stresses in N/cm², b and j in cm.
    const double qa = Round0(widthCm * leverTop * (static_cast<Ext>(alphaFs) + stirrupTerm));
    r.qa = qa;
    r.qaHolds = !(qa < q);
  });
  return r;
}

}  // namespace fundolo

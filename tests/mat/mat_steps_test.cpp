// The results of mat steps ① and ② as values, without a sheet: the branches of
// the slab (single mesh, covers omitted, pinned edges), a failure half-way, and
// that the sheet remembers exactly what the computation gives.
#include <string>

#include "mat/mat_sheet.h"
#include "mat/mat_steps.h"
#include "mat_fixture.h"
#include "sheet/failure.h"

namespace fundolo::test {
namespace {

MatContactPressureInputs WorkedPressure() { return {"100", "300", "500", "20", "30", "21", "15"}; }

// The worked example's slab: d = 15, sd = 6, 3 m x 5 m, σe = 6.67; D13 @20 and
// D10 @15 on top, "D10,D13" @20 and D10 @20 below, su = 3, ft = 20000.
MatSlabInputs WorkedSlab() {
  MatSlabInputs in;
  in.d = 15;
  in.sd = 6;
  in.Lx = 3;
  in.Ly = 5;
  in.sigmaE = 6.67;
  in.topX = kMatSlabBars[2];
  in.topY = kMatSlabBars[0];
  in.bottomX = kMatSlabBars[1];
  in.bottomY = kMatSlabBars[0];
  in.topXSpacing = "20";
  in.topYSpacing = "15";
  in.bottomXSpacing = "20";
  in.bottomYSpacing = "20";
  in.su = "3";
  in.ft = "20000";
  return in;
}

TEST(MatContactPressureResult, WorkedExampleAndAFailureHalfWay) {
  const MatContactPressureResult r = ComputeMatContactPressure(WorkedPressure());
  EXPECT_DOUBLE_EQ(r.need(r.Lx), 3);
  EXPECT_DOUBLE_EQ(r.need(r.Df), 0.3);
  EXPECT_DOUBLE_EQ(r.need(r.sigmaE), 6.67);  // 100 / 15, two places
  EXPECT_DOUBLE_EQ(r.need(r.feEff), 16.4);   // 20 - 24 x 0.15
  EXPECT_TRUE(r.holds);

  // A zero span: the typed values are there, the pressure and all after it not.
  MatContactPressureInputs zero = WorkedPressure();
  zero.Lx = "0";
  const MatContactPressureResult z = ComputeMatContactPressure(zero);
  EXPECT_DOUBLE_EQ(z.need(z.Df), 0.3);
  EXPECT_FALSE(z.sigmaE || z.fs || z.d || z.feEff);
  EXPECT_THROW(z.need(z.sigmaE), StepFailure);

  // A bearing capacity below the slab's weight plus the pressure fails.
  MatContactPressureInputs low = WorkedPressure();
  low.qa = "10";
  EXPECT_FALSE(ComputeMatContactPressure(low).holds);
}

TEST(MatSlabResult, WorkedExampleTwoMeshesWithCovers) {
  const MatSlabResult r = ComputeMatSlab(WorkedSlab());
  EXPECT_DOUBLE_EQ(r.need(r.au), 6.35);
  EXPECT_DOUBLE_EQ(r.need(r.adPrime), 3.55);
  EXPECT_DOUBLE_EQ(r.need(r.sigmaEx), 5905);
  EXPECT_DOUBLE_EQ(r.need(r.ddPrime), 7.2);
  EXPECT_DOUBLE_EQ(r.need(r.ju), 9.931);
  EXPECT_DOUBLE_EQ(r.need(r.jd), 7.31);
  EXPECT_DOUBLE_EQ(r.need(r.m1x), 4429);  // 5905 x 3² / 12
  EXPECT_DOUBLE_EQ(r.need(r.m2y), 1668);  // 6670 x 3² / 36
  EXPECT_DOUBLE_EQ(r.need(r.ma1x), 7237);
  EXPECT_DOUBLE_EQ(r.need(r.ma2y), 8443);
  EXPECT_TRUE(r.ma1xHolds && r.ma2xHolds && r.ma1yHolds && r.ma2yHolds);
}

TEST(MatSlabResult, SingleMeshTakesTheTopBarsForTheBottom) {
  MatSlabInputs in = WorkedSlab();
  in.single = true;
  in.bottomXSpacing = "not read";
  const MatSlabResult r = ComputeMatSlab(in);
  EXPECT_FALSE(r.adStored);
  EXPECT_DOUBLE_EQ(r.need(r.su), 7.7);  // 15 - 6 - 1.3
  EXPECT_EQ(r.need(r.ad), r.need(r.au));
  EXPECT_EQ(r.need(r.adPrime), r.need(r.auPrime));
  EXPECT_DOUBLE_EQ(r.need(r.du), 6.65);       // 15 - 7.7 - 1.3 / 2
  EXPECT_DOUBLE_EQ(r.need(r.dd), 8.35);       // 15 - 6 - 1.3 / 2
  EXPECT_DOUBLE_EQ(r.need(r.duPrime), 7.8);   // 15 - 7.7 + 1 / 2
  EXPECT_DOUBLE_EQ(r.need(r.ddPrime), 7.2);   // 15 - 6 - 1.3 - 1 / 2
}

TEST(MatSlabResult, ShortFormAndPinnedEdges) {
  MatSlabInputs in = WorkedSlab();
  in.covers = false;
  in.sd = 0;
  in.su = "not read";
  in.support = MatSupport::FourPinned;
  const MatSlabResult r = ComputeMatSlab(in);
  // j = 7/8 (15 - 7) for all four.
  for (const auto* j : {&r.ju, &r.jd, &r.juPrime, &r.jdPrime}) EXPECT_DOUBLE_EQ(r.need(*j), 7);
  EXPECT_EQ(r.need(r.m1x), 0);
  EXPECT_EQ(r.need(r.m1y), 0);
  EXPECT_DOUBLE_EQ(r.need(r.m2x), 6643);  // 5905 x 3² / 8
  EXPECT_DOUBLE_EQ(r.need(r.m2y), 2223);  // 6670 x 3² / 27
  EXPECT_TRUE(r.ma1xHolds && r.ma1yHolds);
}

TEST(MatSlabResult, AFailureEndsTheComputationWhereTheStepStops) {
  MatSlabInputs in = WorkedSlab();
  in.ft = "";
  const MatSlabResult r = ComputeMatSlab(in);
  EXPECT_DOUBLE_EQ(r.need(r.adPrime), 3.55);
  EXPECT_FALSE(r.ft || r.sigmaEx || r.ju || r.m1x || r.ma2y);
  try {
    r.need(r.ft);
    ADD_FAILURE() << "no failure";
  } catch (const StepFailure& e) {
    EXPECT_EQ(e.boxText(), kEmptyConversion);
  }
}

// Through the sheet: what steps ① and ② remember is exactly what the computation
// gives, for each support condition, with and without covers and single mesh.
class MatStepsOnTheSheet : public MatTest {};

TEST_F(MatStepsOnTheSheet, RememberedValuesAreTheResults) {
  struct Case {
    int support;
    bool omitCovers, single;
  };
  for (const Case k : {Case{0, false, false}, Case{1, false, true}, Case{2, true, false},
                       Case{3, true, true}, Case{3, false, false}}) {
    SCOPED_TRACE(testing::Message() << k.support << k.omitCovers << k.single);
    form = std::make_unique<Form>(desk, desk);
    form->FormCreate();
    click("Panel210");
    if (k.omitCovers) click("Panel246");
    if (k.single) check("CheckBox3", true);
    step1();
    const MatContactPressureResult p =
        ComputeMatContactPressure(ReadMatContactPressureInputs(m()));
    EXPECT_EQ(mem("MatSigmaE"), p.need(p.sigmaE));
    EXPECT_EQ(mem("MatFeEff"), p.need(p.feEff));
    slabBars();
    choose("ComboBox6", k.support);
    click("Button7");
    ASSERT_TRUE(takeBoxes().empty());
    const bool covers = !k.omitCovers;
    const MatSlabResult r = ComputeMatSlab(ReadMatSlabInputs(m(), covers));
    const std::pair<const char*, const std::optional<double>*> kept[] = {
        {"MatSu", &r.su},         {"MatAu", &r.au},         {"MatAuPrime", &r.auPrime},
        {"MatAd", &r.ad},         {"MatAdPrime", &r.adPrime}, {"MatFt", &r.ft},
        {"MatSigmaEx", &r.sigmaEx}, {"MatDu", &r.du},       {"MatDd", &r.dd},
        {"MatDuPrime", &r.duPrime}, {"MatDdPrime", &r.ddPrime}, {"MatJu", &r.ju},
        {"MatJd", &r.jd},         {"MatJuPrime", &r.juPrime}, {"MatJdPrime", &r.jdPrime},
        {"MatM1x", &r.m1x},       {"MatM2x", &r.m2x},       {"MatM1y", &r.m1y},
        {"MatM2y", &r.m2y},       {"MatMa1x", &r.ma1x},     {"MatMa2x", &r.ma2x},
        {"MatMa1y", &r.ma1y},     {"MatMa2y", &r.ma2y}};
    for (const auto& [name, value] : kept) EXPECT_EQ(mem(name), r.need(*value)) << name;
    EXPECT_EQ(text("Panel98"), r.ma1xHolds ? "OK" : "NG");
    EXPECT_EQ(text("Panel130"), r.ma2yHolds ? "OK" : "NG");
  }
}

}  // namespace
}  // namespace fundolo::test

#pragma once
// Where the steps of the mat sheet put things: the two forms of the lever-arm
// lines (with covers, or the short form j = 7/8 (d - 7)) with the left edges of
// their movable parts and the cells only the full form shows, and the cells of the
// moment block of each support condition.
#include "mat/mat_controls.h"
#include "mat/mat_names.h"

namespace fundolo {

// The slab lever-arm line of step ②.
struct MatSlabLeverForm {
  const char* caption;
  int captionLeft, duLeft, juLeft;
};
inline constexpr MatSlabLeverForm kMatSlabLong{mat_text::kSlabLeverArmsWithCovers, 9, 54, 99};
inline constexpr MatSlabLeverForm kMatSlabShort{mat_text::kSlabLeverArmWithoutCovers, 20, 68, 134};
// Shown with covers only: the bottom and the Ly lever arms.
inline constexpr const char* kMatSlabCoverCells[] = {
    mat_names::kSlabDuPrime, mat_names::kSlabDd,      mat_names::kSlabDdPrime,
    mat_names::kSlabJd,      mat_names::kSlabJuPrime, mat_names::kSlabJdPrime};

// The beam lines of step ③: M中 with ju, and jd beside M端.
struct MatBeamLeverForm {
  const char* midMomentCaption;
  const char* jdCaption;
  int jLeft;  // of ju and jd both
};
inline constexpr MatBeamLeverForm kMatBeamLong{mat_text::kBeamMidMomentWithCovers, mat_text::kBeamBottomLeverArmWithCovers,
                                               kMatBeamJLeftLong};
inline constexpr MatBeamLeverForm kMatBeamShort{mat_text::kBeamMidMomentWithoutCovers, mat_text::kBeamBottomLeverArmWithoutCovers,
                                                kMatBeamJLeftShort};
// Shown with covers only: the covers and the bar diameters.
inline constexpr const char* kMatBeamCoverCells[] = {mat_names::kBeamJuSu, mat_names::kBeamJdSd,
                                                     mat_names::kBeamJuPhiU,
                                                     mat_names::kBeamJdPhiD};

// The moment block of one support condition: its band and its cells, in the order
// the step fills them; a block without end moments has no cells for them (nullptr).
struct MatMomentBlockCells {
  const char* band;
  const char* sigmaEx[2];  // σex, N/㎡
  const char* sigmaE[2];   // σe × 1000
  const char* lx[4];       // Lx, m
  const char *m1x, *m2x, *m1y, *m2y;
};

// By support condition (MatSupport), as the selector lists them.
// clang-format off
inline constexpr MatMomentBlockCells kMatMomentBlocks[] = {
    // "４辺固定"
    {mat_names::kFourFixedBlock,
     {mat_names::kFourFixedM1xSigmaEx, mat_names::kFourFixedM2xSigmaEx},
     {mat_names::kFourFixedM1ySigmaE, mat_names::kFourFixedM2ySigmaE},
     {mat_names::kFourFixedM1xLx, mat_names::kFourFixedM2xLx, mat_names::kFourFixedM1yLx,
      mat_names::kFourFixedM2yLx},
     mat_names::kFourFixedM1x, mat_names::kFourFixedM2x, mat_names::kFourFixedM1y,
     mat_names::kFourFixedM2y},
    // "１辺ピン端（外周部）"
    {mat_names::kOnePinnedBlock,
     {mat_names::kOnePinnedM1xSigmaEx, mat_names::kOnePinnedM2xSigmaEx},
     {mat_names::kOnePinnedM1ySigmaE, mat_names::kOnePinnedM2ySigmaE},
     {mat_names::kOnePinnedM1xLx, mat_names::kOnePinnedM2xLx, mat_names::kOnePinnedM1yLx,
      mat_names::kOnePinnedM2yLx},
     mat_names::kOnePinnedM1x, mat_names::kOnePinnedM2x, mat_names::kOnePinnedM1y,
     mat_names::kOnePinnedM2y},
    // "２隣辺ピン端（外周部）"
    {mat_names::kTwoPinnedBlock,
     {mat_names::kTwoPinnedM1xSigmaEx, mat_names::kTwoPinnedM2xSigmaEx},
     {mat_names::kTwoPinnedM1ySigmaE, mat_names::kTwoPinnedM2ySigmaE},
     {mat_names::kTwoPinnedM1xLx, mat_names::kTwoPinnedM2xLx, mat_names::kTwoPinnedM1yLx,
      mat_names::kTwoPinnedM2yLx},
     mat_names::kTwoPinnedM1x, mat_names::kTwoPinnedM2x, mat_names::kTwoPinnedM1y,
     mat_names::kTwoPinnedM2y},
    // "４辺ピン端（外周部）": the edges are pinned, no end moments.
    {mat_names::kFourPinnedBlock,
     {mat_names::kFourPinnedM2xSigmaEx, nullptr},
     {mat_names::kFourPinnedM2ySigmaE, nullptr},
     {mat_names::kFourPinnedM2xLx, mat_names::kFourPinnedM2yLx, nullptr, nullptr},
     nullptr, mat_names::kFourPinnedM2x, nullptr, mat_names::kFourPinnedM2y},
};
// clang-format on

}  // namespace fundolo

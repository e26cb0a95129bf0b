#pragma once
// The controls of the mat sheet "べた基礎" by what they are. The names on the
// right are the controls' own names (mat_controls.cpp): the data files, the script
// protocol and `dump` speak those; the code speaks these. Cells of a formula line
// are named by the line's result and the symbol they show (kMa1xJd: the jd of the
// line Ma1 of the Lx direction).
namespace fundolo::mat_names {

// The sheet itself.
inline constexpr const char* kSheet = "Panel2";
inline constexpr const char* kSheetBadge = "Panel204";  // "べた基礎": switches to the strip sheet
inline constexpr const char* kToolBar = "ToolBar2";
inline constexpr const char* kTitleCaption = "Label76";  // "タイトル"
inline constexpr const char* kTitle = "Edit41";

// Basic data of step ① "基本入力".
inline constexpr const char* kBasicDataBand = "GroupBox3";
inline constexpr const char* kLx = "Edit21";  // 短辺Lx (cm)
inline constexpr const char* kLy = "Edit22";  // 長辺Ly (cm)
inline constexpr const char* kSlabD = "Edit25";  // ｽﾗﾌﾞ厚d (cm)
inline constexpr const char* kDf = "Edit26";  // 根入深さDf (cm)
inline constexpr const char* kLoadTableButton = "Panel85";  // "鉛直荷重": the load table
inline constexpr const char* kLoadW = "Edit20";  // 鉛直荷重W (kN)
inline constexpr const char* kQa = "Edit23";  // 許容応力度qa (kN/㎡)
inline constexpr const char* kFc = "ComboBox14";  // ｺﾝｸﾘｰﾄFc
inline constexpr const char* kSlabSu = "Edit24";  // 上端ｶﾌﾞﾘsu
inline constexpr const char* kSlabSd = "Edit27";  // 下端ｶﾌﾞﾘsd
inline constexpr const char* kSlabNoCoversButton = "Panel246";  // "-": j = 7/8 (d - 7)
inline constexpr const char* kSingleMesh = "CheckBox3";  // ｼﾝｸﾞﾙ配筋
inline constexpr const char* kContactPressureStepButton = "Button6";  // "① 計算"

// Step ①: the contact pressure σe and the effective bearing capacity fe'.
inline constexpr const char* kContactPressureBand = "Panel29";
inline constexpr const char* kSigmaELine = "Label27";  // 接地圧σe=W/(Lx×Ly)
inline constexpr const char* kSigmaEW = "Panel75";
inline constexpr const char* kSigmaELx = "Panel76";
inline constexpr const char* kSigmaELy = "Panel77";
inline constexpr const char* kSigmaE = "Panel78";  // the contact pressure (kN/㎡)
inline constexpr const char* kFeEffLine = "Label28";  // 有効地耐力fe'=qa-24×d
inline constexpr const char* kFeEffQa = "Panel79";
inline constexpr const char* kFeEffD = "Panel80";
inline constexpr const char* kFeEff = "Panel81";
inline constexpr const char* kContactPressureRelation = "Panel82";  // fe' against σe
inline constexpr const char* kContactPressureVerdict = "Panel83";

// Step ②: one slab panel.
inline constexpr const char* kSlabBand = "Panel102";
inline constexpr const char* kSupportCondition = "ComboBox6";  // スラブの支持条件
inline constexpr const char* kSlabFt = "Edit29";  // ft (N/c㎡)
// 上端筋: the top bars in both directions, with their areas per metre.
inline constexpr const char* kTopBarsLine = "Label33";
inline constexpr const char* kTopBarLx = "ComboBox5";
inline constexpr const char* kTopSpacingLx = "Edit28";
inline constexpr const char* kAu = "Panel87";  // 1m当りのau (c㎡)
inline constexpr const char* kTopBarLy = "ComboBox11";
inline constexpr const char* kTopSpacingLy = "Edit31";
inline constexpr const char* kAuPrime = "Panel213";  // au'
// 下端筋: the bottom bars, greyed out for a single mesh.
inline constexpr const char* kBottomBarsLine = "Label36";
inline constexpr const char* kBottomBarLx = "ComboBox7";
inline constexpr const char* kBottomSpacingLx = "Edit30";
inline constexpr const char* kAd = "Panel104";  // 1m当りのad
inline constexpr const char* kBottomBarLy = "ComboBox12";
inline constexpr const char* kBottomSpacingLy = "Edit42";
inline constexpr const char* kAdPrime = "Panel217";  // ad'
// σex = Ly⁴ / (Lx⁴ + Ly⁴) × σe × 1000: the share of the Lx direction.
inline constexpr const char* kSigmaExLine = "Label37";
inline constexpr const char* kSigmaExLyOver = "Panel105";  // the Ly of the numerator
inline constexpr const char* kSigmaExLx = "Panel106";
inline constexpr const char* kSigmaExLy = "Panel107";  // the Ly of the sum
inline constexpr const char* kSigmaExSigmaE = "Panel108";
inline constexpr const char* kSigmaEx = "Panel109";  // N/㎡
// The lever arms: ju, jd, ju', jd' with covers, or j = 7/8 (d - 7).
inline constexpr const char* kSlabLeverLine = "Label41";
inline constexpr const char* kSlabDu = "Panel110";  // du, or d in the short form
inline constexpr const char* kSlabJu = "Panel112";  // ju, or j in the short form
inline constexpr const char* kSlabDd = "Panel113";
inline constexpr const char* kSlabJd = "Panel115";
inline constexpr const char* kSlabDuPrime = "Panel111";
inline constexpr const char* kSlabJuPrime = "Panel226";
inline constexpr const char* kSlabDdPrime = "Panel114";
inline constexpr const char* kSlabJdPrime = "Panel227";

// The moment blocks, one per support condition, one shown at a time: M1 (ends) and
// M2 (centre) of the Lx direction (σex × Lx² / n) and of the Ly direction
// (σe × Lx² / n), each with the pressure and the span it shows.
// "４辺固定"
inline constexpr const char* kFourFixedBlock = "Panel86";
inline constexpr const char* kFourFixedM1xSigmaEx = "Panel88";
inline constexpr const char* kFourFixedM1xLx = "Panel89";
inline constexpr const char* kFourFixedM1x = "Panel101";
inline constexpr const char* kFourFixedM2xSigmaEx = "Panel90";
inline constexpr const char* kFourFixedM2xLx = "Panel92";
inline constexpr const char* kFourFixedM2x = "Panel99";
inline constexpr const char* kFourFixedM1ySigmaE = "Panel93";
inline constexpr const char* kFourFixedM1yLx = "Panel94";
inline constexpr const char* kFourFixedM1y = "Panel95";
inline constexpr const char* kFourFixedM2ySigmaE = "Panel96";
inline constexpr const char* kFourFixedM2yLx = "Panel97";
inline constexpr const char* kFourFixedM2y = "Panel116";
// "１辺ピン端（外周部）"
inline constexpr const char* kOnePinnedBlock = "Panel173";
inline constexpr const char* kOnePinnedM1xSigmaEx = "Panel174";
inline constexpr const char* kOnePinnedM1xLx = "Panel175";
inline constexpr const char* kOnePinnedM1x = "Panel186";
inline constexpr const char* kOnePinnedM2xSigmaEx = "Panel176";
inline constexpr const char* kOnePinnedM2xLx = "Panel177";
inline constexpr const char* kOnePinnedM2x = "Panel184";
inline constexpr const char* kOnePinnedM1ySigmaE = "Panel178";
inline constexpr const char* kOnePinnedM1yLx = "Panel179";
inline constexpr const char* kOnePinnedM1y = "Panel180";
inline constexpr const char* kOnePinnedM2ySigmaE = "Panel181";
inline constexpr const char* kOnePinnedM2yLx = "Panel182";
inline constexpr const char* kOnePinnedM2y = "Panel187";
// "２隣辺ピン端（外周部）"
inline constexpr const char* kTwoPinnedBlock = "Panel183";
inline constexpr const char* kTwoPinnedM1xSigmaEx = "Panel185";
inline constexpr const char* kTwoPinnedM1xLx = "Panel188";
inline constexpr const char* kTwoPinnedM1x = "Panel197";
inline constexpr const char* kTwoPinnedM2xSigmaEx = "Panel189";
inline constexpr const char* kTwoPinnedM2xLx = "Panel190";
inline constexpr const char* kTwoPinnedM2x = "Panel196";
inline constexpr const char* kTwoPinnedM1ySigmaE = "Panel191";
inline constexpr const char* kTwoPinnedM1yLx = "Panel192";
inline constexpr const char* kTwoPinnedM1y = "Panel193";
inline constexpr const char* kTwoPinnedM2ySigmaE = "Panel194";
inline constexpr const char* kTwoPinnedM2yLx = "Panel195";
inline constexpr const char* kTwoPinnedM2y = "Panel198";
// "４辺ピン端（外周部）": no end moments.
inline constexpr const char* kFourPinnedBlock = "Panel199";
inline constexpr const char* kFourPinnedM2xSigmaEx = "Panel202";
inline constexpr const char* kFourPinnedM2xLx = "Panel203";
inline constexpr const char* kFourPinnedM2x = "Panel209";
inline constexpr const char* kFourPinnedM2ySigmaE = "Panel207";
inline constexpr const char* kFourPinnedM2yLx = "Panel208";
inline constexpr const char* kFourPinnedM2y = "Panel211";

// The allowable moments Ma = a × ft × j / 100 against the moments.
// Lx方向：Ma1 = ad × ft × jd / 100 against 端部M1
inline constexpr const char* kMa1xLine = "Label35";
inline constexpr const char* kMa1xAd = "Panel117";
inline constexpr const char* kMa1xFt = "Panel118";
inline constexpr const char* kMa1xJd = "Panel119";
inline constexpr const char* kMa1x = "Panel120";
inline constexpr const char* kMa1xRelation = "Panel100";
inline constexpr const char* kMa1xVerdict = "Panel98";
// Ma2 = au × ft × ju / 100 against 中央M2
inline constexpr const char* kMa2xLine = "Label46";
inline constexpr const char* kMa2xAu = "Panel128";
inline constexpr const char* kMa2xFt = "Panel127";
inline constexpr const char* kMa2xJu = "Panel126";
inline constexpr const char* kMa2x = "Panel125";
inline constexpr const char* kMa2xRelation = "Panel124";
inline constexpr const char* kMa2xVerdict = "Panel123";
// Ly方向：Ma1 = ad' × ft × jd' / 100
inline constexpr const char* kMa1yLine = "Label45";
inline constexpr const char* kMa1yAdPrime = "Panel218";
inline constexpr const char* kMa1yFt = "Panel219";
inline constexpr const char* kMa1yJdPrime = "Panel220";
inline constexpr const char* kMa1y = "Panel221";
inline constexpr const char* kMa1yRelation = "Panel121";
inline constexpr const char* kMa1yVerdict = "Panel122";
// Ma2 = au' × ft × ju' / 100
inline constexpr const char* kMa2yLine = "Label47";
inline constexpr const char* kMa2yAuPrime = "Panel222";
inline constexpr const char* kMa2yFt = "Panel223";
inline constexpr const char* kMa2yJuPrime = "Panel224";
inline constexpr const char* kMa2y = "Panel225";
inline constexpr const char* kMa2yRelation = "Panel129";
inline constexpr const char* kMa2yVerdict = "Panel130";
inline constexpr const char* kSlabResetButton = "Button8";  // "新　規"
inline constexpr const char* kSlabStepButton = "Button7";  // "② 計算"

// Basic data of step ③ "基本入力": the foundation beam.
inline constexpr const char* kBeamDataBand = "GroupBox4";
inline constexpr const char* kBeamL = "Edit33";  // 開口幅の最大スパンl (cm)
inline constexpr const char* kBeamB = "Edit35";  // 梁幅b (cm)
inline constexpr const char* kBeamH = "Edit36";  // 梁せいh (cm)
inline constexpr const char* kSlabsBothSides = "CheckBox4";  // 両側ｽﾗﾌﾞ
inline constexpr const char* kBPrime = "Edit44";  // 負担幅B' (cm)
inline constexpr const char* kBeamSu = "Edit37";  // 上端主筋かぶり厚su
inline constexpr const char* kBeamSd = "Edit38";  // 下端主筋かぶり厚sd
inline constexpr const char* kBeamNoCoversButton = "Panel248";  // "-": j = 7/8 (h - 7)
inline constexpr const char* kFs = "Edit40";  // ｺﾝｸﾘｰﾄのfs (N/c㎡)
inline constexpr const char* kStirrupHooks = "CheckBox2";  // せん断補強筋ﾌｯｸあり
inline constexpr const char* kStirrup = "ComboBox10";
// @ x ㎝ pw = … 0.002→: the stirrup ratio, greyed out without hooks.
inline constexpr const char* kPwLine = "Label60";
inline constexpr const char* kStirrupSpacing = "Edit39";
inline constexpr const char* kPw = "Panel73";
inline constexpr const char* kPwRelation = "Panel215";
inline constexpr const char* kPwVerdict = "Panel216";
inline constexpr const char* kTopMainBars = "ComboBox8";  // 主筋 上端筋
inline constexpr const char* kBottomMainBars = "ComboBox9";  // 主筋 下端筋
inline constexpr const char* kAtTop = "Panel170";  // 上端at (c㎡)
inline constexpr const char* kAtBottom = "Panel171";  // 下端at
inline constexpr const char* kBeamFt = "Edit32";  // ft (N/c㎡)

// Step ③ "基礎梁の検討".
inline constexpr const char* kBeamBand = "Panel131";
// M中 = 1/8 × σe × B' × l² and ju = 7/8 × (h - su - φu/2).
inline constexpr const char* kMMidLine = "Label49";
inline constexpr const char* kMMidSigmaE = "Panel132";
inline constexpr const char* kMMidBPrime = "Panel133";
inline constexpr const char* kMMidL = "Panel134";
inline constexpr const char* kMMid = "Panel135";  // Nm
inline constexpr const char* kBeamJuH = "Panel144";
inline constexpr const char* kBeamJuSu = "Panel145";
inline constexpr const char* kBeamJuPhiU = "Panel230";
inline constexpr const char* kBeamJu = "Panel146";  // cm; its place follows the form
// M端 = 1/12 × σe × B' × l².
inline constexpr const char* kMEndLine = "Label50";
inline constexpr const char* kMEndSigmaE = "Panel139";
inline constexpr const char* kMEndBPrime = "Panel138";
inline constexpr const char* kMEndL = "Panel137";
inline constexpr const char* kMEnd = "Panel136";
// jd = 7/8 × (h - sd - φd/2).
inline constexpr const char* kBeamJdLine = "Label77";
inline constexpr const char* kBeamJdH = "Panel149";
inline constexpr const char* kBeamJdSd = "Panel148";
inline constexpr const char* kBeamJdPhiD = "Panel231";
inline constexpr const char* kBeamJd = "Panel147";
// Ma中 = at × ft × j / 100 against M中.
inline constexpr const char* kMaMidLine = "Label54";
inline constexpr const char* kMaMidAt = "Panel150";
inline constexpr const char* kMaMidFt = "Panel151";
inline constexpr const char* kMaMidJ = "Panel152";
inline constexpr const char* kMaMid = "Panel153";
inline constexpr const char* kMaMidRelation = "Panel155";
inline constexpr const char* kMaMidVerdict = "Panel154";
// Ma端 = at × ft × j / 100 against M端.
inline constexpr const char* kMaEndLine = "Label55";
inline constexpr const char* kMaEndAt = "Panel161";
inline constexpr const char* kMaEndFt = "Panel160";
inline constexpr const char* kMaEndJ = "Panel159";
inline constexpr const char* kMaEnd = "Panel158";
inline constexpr const char* kMaEndRelation = "Panel157";
inline constexpr const char* kMaEndVerdict = "Panel156";
// The shear force Q = 1/2 × σe × B' × l.
inline constexpr const char* kShearLine = "Label51";
inline constexpr const char* kShearSigmaE = "Panel143";
inline constexpr const char* kShearBPrime = "Panel142";
inline constexpr const char* kShearL = "Panel141";
inline constexpr const char* kShearQ = "Panel140";  // N
// The shear capacity Qa = b × j × (α fs + 0.5 ft (pw - 0.002)) against Q.
inline constexpr const char* kShearQaLine = "Label56";
inline constexpr const char* kShearQaB = "Panel162";  // b in cm
inline constexpr const char* kShearQaJ = "Panel163";
inline constexpr const char* kAlphaFs = "Panel164";  // α fs
inline constexpr const char* kStirrupTerm = "Panel165";  // 0.5 ft (pw - 0.002), or 0
inline constexpr const char* kShearQa = "Panel166";  // N
inline constexpr const char* kShearQaRelation = "Panel167";
inline constexpr const char* kShearQaVerdict = "Panel168";
inline constexpr const char* kBeamResetButton = "Button9";  // "新　規"
inline constexpr const char* kTextViewButton = "Button13";  // "txt→"
inline constexpr const char* kBeamStepButton = "Button10";  // "③ 計算"

}  // namespace fundolo::mat_names

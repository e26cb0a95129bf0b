#pragma once
// The controls of the strip sheet "布基礎" by what they are. The control names
// (the right-hand sides) are the sheet's external vocabulary: the control table,
// the data-file lines, the script protocol and `dump` use them; the code of the
// sheet says these names instead. Captions marked "~" in the table are drawn but
// never addressed and have no name here.
namespace fundolo::strip_names {

// The sheet itself and its title.
inline constexpr const char* kSheet = "Panel1";
inline constexpr const char* kSheetName = "Panel201";  // "布 　基 　礎"
inline constexpr const char* kToolBar = "ToolBar1";
inline constexpr const char* kTitleCaption = "Label74";  // "タイトル"
inline constexpr const char* kTitle = "Edit34";

// Basic data of step ① (基本入力).
inline constexpr const char* kBasicBand = "GroupBox1";
inline constexpr const char* kLengthL = "Edit2";            // 基礎長さL, cm
inline constexpr const char* kFootingWidthB = "Edit3";      // ﾌｰﾁﾝｸﾞ幅B, cm
inline constexpr const char* kFootingThicknessD = "Edit6";  // ﾌｰﾁﾝｸﾞ厚d, cm
inline constexpr const char* kDepthDf = "Edit5";            // 根入深さDf, cm
inline constexpr const char* kLoadButton = "Panel84";       // "鉛直荷重": the load table
inline constexpr const char* kLoadW = "Edit1";              // 鉛直荷重W, kN
inline constexpr const char* kBearingFe = "Edit4";          // 許容地耐力fe, kN/㎡
inline constexpr const char* kRiseWidthB = "Edit15";        // 立上り幅b, cm
inline constexpr const char* kCoverS = "Edit7";             // ｶﾌﾞﾘs, cm
inline constexpr const char* kOmitCoverS = "Panel245";      // "-" beside s
inline constexpr const char* kConcreteFc = "ComboBox13";    // ｺﾝｸﾘｰﾄFc
inline constexpr const char* kContactPressureStepButton = "Button3";  // "① 計算"

// Step ①: contact pressure and effective bearing capacity.
inline constexpr const char* kContactPressureBand = "Panel6";
inline constexpr const char* kContactPressureLine = "Label3";    // 接地圧σe=W/(L×B)
inline constexpr const char* kEffectiveBearingLine = "Label4";   // 有効地耐力fe'=fe-20×Df
inline constexpr const char* kContactPressureW = "Panel7";
inline constexpr const char* kContactPressureL = "Panel8";
inline constexpr const char* kContactPressureB = "Panel9";
inline constexpr const char* kContactPressure = "Panel10";  // σe
inline constexpr const char* kEffectiveBearingFe = "Panel11";
inline constexpr const char* kEffectiveBearingDf = "Panel12";
inline constexpr const char* kEffectiveBearing = "Panel13";  // fe'
inline constexpr const char* kContactPressureRelation = "Panel14";
inline constexpr const char* kContactPressureVerdict = "Panel15";

// Step ②: the footing slab.
inline constexpr const char* kFootingBand = "Panel4";
inline constexpr const char* kFootingBarLine = "Label10";  // ﾌｰﾁﾝｸﾞ 主筋 … @ … cm
inline constexpr const char* kFootingBarCaption = "Panel20";  // "主筋"
inline constexpr const char* kFootingBar = "ComboBox1";
inline constexpr const char* kFootingBarPitch = "Edit8";  // @, cm
inline constexpr const char* kEccentric = "CheckBox5";    // "偏心基礎"
inline constexpr const char* kFootingAtLine = "Label29";  // ﾌｰﾁﾝｸﾞ1m当りのat= … ft=
inline constexpr const char* kFootingAt = "Panel16";
inline constexpr const char* kFootingFt = "Edit9";
inline constexpr const char* kFootingMomentLine = "Label8";  // M={(B-b)/2}²×σe/2×1000
inline constexpr const char* kFootingMomentSquare = "Label9";
inline constexpr const char* kFootingMomentB = "Panel17";
inline constexpr const char* kFootingMomentRiseB = "Panel18";
inline constexpr const char* kFootingMomentSigmaE = "Panel32";
inline constexpr const char* kFootingMoment = "Panel19";  // M
inline constexpr const char* kFootingLeverArmLine = "Label11";  // j=7/8×(d-s-φ/2)
inline constexpr const char* kFootingLeverArmD = "Panel21";
inline constexpr const char* kFootingLeverArmS = "Panel31";
inline constexpr const char* kFootingLeverArmPhi = "Panel212";
inline constexpr const char* kFootingLeverArm = "Panel22";  // j
inline constexpr const char* kFootingAllowableLine = "Label12";  // Ma=at×ft×j/100
inline constexpr const char* kFootingMaAt = "Panel23";
inline constexpr const char* kFootingMaFt = "Panel24";
inline constexpr const char* kFootingMaJ = "Panel25";
inline constexpr const char* kFootingMa = "Panel26";
inline constexpr const char* kFootingMomentRelation = "Panel27";
inline constexpr const char* kFootingMomentVerdict = "Panel28";
inline constexpr const char* kFootingSketch = "Image1";
inline constexpr const char* kFootingResetButton = "Button2";  // "新　規"
inline constexpr const char* kFootingStepButton = "Button1";   // "② 計算"

// Basic data of step ③: the foundation beam (基本入力).
inline constexpr const char* kBeamInputBand = "GroupBox2";
inline constexpr const char* kBeamSpanL = "Edit10";       // 開口幅の最大スパンl, cm
inline constexpr const char* kBeamLoadWidthB = "Edit11";  // 負担幅B, cm
inline constexpr const char* kBeamWidthB = "Edit12";      // 梁幅b, cm
inline constexpr const char* kBeamHeightH = "Edit13";     // 梁せいh, cm
inline constexpr const char* kBeamCoverSu = "Edit14";     // 上端主筋かぶり厚su, cm
inline constexpr const char* kBeamCoverSd = "Edit16";     // 下端主筋かぶり厚sd, cm
inline constexpr const char* kOmitBeamCovers = "Panel247";  // "-" beside the covers
inline constexpr const char* kBeamFs = "Edit19";          // ｺﾝｸﾘｰﾄのfs, N/c㎡
inline constexpr const char* kShearRebar = "CheckBox1";   // "せん断補強筋ﾌｯｸあり"
inline constexpr const char* kStirrupBar = "ComboBox4";
inline constexpr const char* kStirrupLine = "Label25";  // @ … cm  pw= … 0.002→
inline constexpr const char* kStirrupPitch = "Edit17";
inline constexpr const char* kStirrupPw = "Panel74";
inline constexpr const char* kStirrupPwRelation = "Panel200";
inline constexpr const char* kStirrupPwVerdict = "Panel214";
inline constexpr const char* kTopBar = "ComboBox2";     // 上端筋
inline constexpr const char* kBottomBar = "ComboBox3";  // 下端筋
inline constexpr const char* kBarAreaLine = "Label24";  // 上端at= … 下端at=
inline constexpr const char* kTopBarAt = "Panel71";
inline constexpr const char* kBottomBarAt = "Panel72";
inline constexpr const char* kBeamFt = "Edit18";

// Step ③: the foundation beam (基礎梁の検討).
inline constexpr const char* kBeamBand = "Panel5";
inline constexpr const char* kMidMomentLine = "Label16";  // M中=1/8×σe×B×l² and ju=…
inline constexpr const char* kMidMomentSquare = "Label19";
inline constexpr const char* kMidMomentSigmaE = "Panel33";
inline constexpr const char* kMidMomentB = "Panel34";
inline constexpr const char* kMidMomentL = "Panel35";
inline constexpr const char* kMidMoment = "Panel36";  // M中
inline constexpr const char* kLeverArmJuH = "Panel45";
inline constexpr const char* kLeverArmJuSu = "Panel46";
inline constexpr const char* kLeverArmJuPhi = "Panel228";  // φu
inline constexpr const char* kLeverArmJu = "Panel47";      // ju
inline constexpr const char* kEndMomentLine = "Label17";   // M端=1/12×σe×B×l²
inline constexpr const char* kEndMomentSquare = "Label20";
inline constexpr const char* kEndMomentSigmaE = "Panel40";
inline constexpr const char* kEndMomentB = "Panel39";
inline constexpr const char* kEndMomentL = "Panel38";
inline constexpr const char* kEndMoment = "Panel37";  // M端
inline constexpr const char* kLeverArmJdLine = "Label78";  // jd=7/8×(h-sd-φd/2)
inline constexpr const char* kLeverArmJdH = "Panel50";
inline constexpr const char* kLeverArmJdSd = "Panel49";
inline constexpr const char* kLeverArmJdPhi = "Panel229";  // φd
inline constexpr const char* kLeverArmJd = "Panel48";      // jd
inline constexpr const char* kMidAllowableLine = "Label22";  // Ma中=at×ft×j/100
inline constexpr const char* kMaMidAt = "Panel51";
inline constexpr const char* kMaMidFt = "Panel52";
inline constexpr const char* kMaMidJ = "Panel53";
inline constexpr const char* kMaMid = "Panel54";
inline constexpr const char* kMidMomentRelation = "Panel56";
inline constexpr const char* kMidMomentVerdict = "Panel55";
inline constexpr const char* kEndAllowableLine = "Label23";  // Ma端=at×ft×j/100
inline constexpr const char* kMaEndAt = "Panel62";
inline constexpr const char* kMaEndFt = "Panel61";
inline constexpr const char* kMaEndJ = "Panel60";
inline constexpr const char* kMaEnd = "Panel59";
inline constexpr const char* kEndMomentRelation = "Panel58";
inline constexpr const char* kEndMomentVerdict = "Panel57";
inline constexpr const char* kShearLine = "Label18";  // Q=1/2×σe×B×l
inline constexpr const char* kShearSigmaE = "Panel44";
inline constexpr const char* kShearB = "Panel43";
inline constexpr const char* kShearL = "Panel42";
inline constexpr const char* kBeamShear = "Panel41";  // Q
inline constexpr const char* kShearCapacityLine = "Label21";  // Qa=b×j×(αfs+…)
inline constexpr const char* kShearCapacityB = "Panel63";
inline constexpr const char* kShearCapacityJ = "Panel64";
inline constexpr const char* kShearCapacityAlphaFs = "Panel65";  // αfs
inline constexpr const char* kShearRebarTerm = "Panel66";  // the stirrups' share
inline constexpr const char* kBeamShearCapacity = "Panel67";  // Qa
inline constexpr const char* kShearRelation = "Panel68";
inline constexpr const char* kShearVerdict = "Panel69";
inline constexpr const char* kBeamResetButton = "Button4";  // "新　規"
inline constexpr const char* kTextViewButton = "Button14";  // "txt→" / "←txt"
inline constexpr const char* kBeamStepButton = "Button5";   // "③ 計算"

// The torsion rows of the eccentric footing (ねじりモーメントに対する検討).
inline constexpr const char* kTorsionHeading = "Label83";
inline constexpr const char* kLeftSpanLine = "Label87";  // 左側ｽﾊﾟﾝ … 内法
inline constexpr const char* kLeftSpan = "Edit43";
inline constexpr const char* kLeftClearSpan = "Edit45";
inline constexpr const char* kLeftTorsionLine = "Label84";  // (Me左/Mae)²+(Q左/Qa)² with verdict
inline constexpr const char* kLeftTorsionSquare1 = "Label92";
inline constexpr const char* kLeftTorsionSquare2 = "Label93";
inline constexpr const char* kLeftMe = "Panel232";
inline constexpr const char* kLeftMae = "Panel233";
inline constexpr const char* kLeftQ = "Panel234";
inline constexpr const char* kLeftQa = "Panel235";
inline constexpr const char* kRightSpanLine = "Label88";  // 右側ｽﾊﾟﾝ … 内法
inline constexpr const char* kRightSpan = "Edit46";
inline constexpr const char* kRightClearSpan = "Edit47";
inline constexpr const char* kRightTorsionLine = "Label94";
inline constexpr const char* kRightTorsionSquare1 = "Label95";
inline constexpr const char* kRightTorsionSquare2 = "Label96";
inline constexpr const char* kRightMe = "Panel236";
inline constexpr const char* kRightMae = "Panel237";
inline constexpr const char* kRightQ = "Panel238";
inline constexpr const char* kRightQa = "Panel239";
// 直交基礎梁主筋: Me左 + Me右 = Me against Ma of the orthogonal beam.
inline constexpr const char* kTorsionSumLeftMe = "Panel243";
inline constexpr const char* kTorsionSumLine = "Label89";
inline constexpr const char* kTorsionSumRightMe = "Panel242";
inline constexpr const char* kTorsionSumMe = "Panel244";
inline constexpr const char* kTorsionSumMa = "Panel240";

}  // namespace fundolo::strip_names

#pragma once
// The names of the load dialogs and of their controls (the table in
// loads/load_dialog.cpp). The table, scripts ("click TOKBottomDlg1.Button3") and
// `dump` use the control names themselves; the code says what the control is.
namespace fundolo::load_names {

// The dialogs.
inline constexpr const char* kStripLoadDialog = "TOKBottomDlg1";  // "布基礎荷重入力"
inline constexpr const char* kMatLoadDialog = "TOKBottomDlg2";    // "べた基礎荷重入力"

// The controls of either dialog.
inline constexpr const char* kLoadGrid = "StringGrid1";        // the load table
inline constexpr const char* kInsertRowsButton = "Button1";    // "行挿入"
inline constexpr const char* kDeleteRowsButton = "Button2";    // "行削除"
inline constexpr const char* kComputeTotalButton = "Button3";  // "計算"
inline constexpr const char* kTotal = "Panel1";                // the total load
inline constexpr const char* kTotalUnit = "Label1";            // "kN"
inline constexpr const char* kOkButton = "OKBtn";              // "OK"
inline constexpr const char* kCancelButton = "CancelBtn";      // "キャンセル"

}  // namespace fundolo::load_names

/*
 * Turns a system error into a Japanese reason by walking a table of portable error conditions from
 * the top, with the bare number as the fallback. The integer overload only attaches the system
 * category and passes the code on, so both share one lookup.
 */
#include "platform/error_text.h"

#include <array>
#include <utility>

namespace fundolo::platform {

namespace {

using E = std::errc;

// Compared in this order; the first condition the error matches gives its text.
const std::array<std::pair<E, const char*>, 28> kReasons{{
    {E::no_such_file_or_directory, "指定されたファイルが見つかりません"},
    {E::not_a_directory, "指定されたパスが見つかりません"},
    // Windows reports a folder opened as a file as a denied access; saying what it
    // is helps more.
    {E::is_a_directory, "ファイルではなくフォルダーです"},
    {E::permission_denied, "アクセスが拒否されました"},
    {E::operation_not_permitted, "アクセスが拒否されました"},
    {E::no_space_on_device, "ディスクに十分な空き領域がありません"},
    {E::file_too_large, "ディスクに十分な空き領域がありません"},
    {E::read_only_file_system, "メディアは書き込み禁止になっています"},
    {E::invalid_argument, "通常のファイルではありません"},
    {E::filename_too_long, "ファイル名が長すぎます"},
    {E::too_many_symbolic_link_levels, "シンボリック リンクの階層が深すぎます"},
    {E::file_exists, "ファイルが既に存在します"},
    {E::directory_not_empty, "フォルダーが空ではありません"},
    {E::device_or_resource_busy, "ファイルは別のプロセスで使用中です"},
    {E::text_file_busy, "ファイルは別のプロセスで使用中です"},
    {E::too_many_files_open, "開いているファイルが多すぎます"},
    {E::too_many_files_open_in_system, "開いているファイルが多すぎます"},
    {E::io_error, "デバイスの入出力エラーです"},
    {E::cross_device_link, "別のドライブには移動できません"},
    {E::broken_pipe, "パイプは閉じられています"},
    {E::not_enough_memory, "メモリが不足しています"},
    {E::no_such_device, "デバイスが見つかりません"},
    {E::no_such_device_or_address, "デバイスが見つかりません"},
    {E::resource_unavailable_try_again, "リソースが一時的に使用できません"},
    {E::interrupted, "操作が中断されました"},
    {E::operation_not_supported, "この操作はサポートされていません"},
    {E::value_too_large, "ファイルが大きすぎます"},
    {E::illegal_byte_sequence, "文字の並びが正しくありません"},
}};

}  // namespace

// Comparing a code with a std::errc value lets the code's category decide whether they are
// equivalent, so the table needs no platform numbers. A code of 0 matches no entry and also gets
// the numbered text.
std::string ErrorText(std::error_code error) {
  for (const auto& [condition, text] : kReasons)
    if (error == condition) return text;
  return "システム エラー (コード " + std::to_string(error.value()) + ")";
}

// The category gives the number its meaning: 5 is an input/output error on Linux but a denied
// access on Windows. The generic category would read Win32 codes as errno values and pick wrong
// texts.
std::string ErrorText(int errorCode) {
  return ErrorText(std::error_code(errorCode, std::system_category()));
}

}  // namespace fundolo::platform

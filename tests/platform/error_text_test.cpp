// The Japanese reasons of system errors: the errors file commands meet, by errno
// and as error codes of the generic category alike, and a code the table lacks.
#include "platform/error_text.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace fundolo::platform {
namespace {

TEST(ErrorTextTest, TheErrorsOfFilesReadInJapanese) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {ENOENT, "指定されたファイルが見つかりません"},
      {EACCES, "アクセスが拒否されました"},
      {EPERM, "アクセスが拒否されました"},
      {ENOSPC, "ディスクに十分な空き領域がありません"},
      {EROFS, "メディアは書き込み禁止になっています"},
      {EISDIR, "ファイルではなくフォルダーです"},
      {ENAMETOOLONG, "ファイル名が長すぎます"},
      {ELOOP, "シンボリック リンクの階層が深すぎます"},
      {EIO, "デバイスの入出力エラーです"},
      {EPIPE, "パイプは閉じられています"},
  };
  for (const auto& c : cases) {
#ifndef _WIN32
    // The system's own codes are errno values here (Win32 codes on Windows).
    EXPECT_EQ(ErrorText(c.code), c.text) << c.code;
#endif
    EXPECT_EQ(ErrorText(std::error_code(c.code, std::generic_category())), c.text) << c.code;
  }
}

TEST(ErrorTextTest, AnUnknownCodeGivesItsNumberNotAnEnglishText) {
  EXPECT_EQ(ErrorText(std::error_code(987654, std::generic_category())),
            "システム エラー (コード 987654)");
}

}  // namespace
}  // namespace fundolo::platform

#pragma once
// The reasons the system gives for a failed file or stream operation, in Japanese:
// the texts Japanese Windows shows for the same errors, so that a message reads the
// same on both systems. One table for every layer: the error boxes of the window,
// the messages of fundolo-cli.
#include <string>
#include <system_error>

namespace fundolo::platform {

// The reason for an error code of the system (an errno value on Linux, a Win32
// error code on Windows). A code the table does not know reads
// "システム エラー (コード N)": the number, never an English text.
std::string ErrorText(int errorCode);

// The same for an error code of any category, matched as a condition so that
// errno values and Windows error codes both find their text.
std::string ErrorText(std::error_code error);

}  // namespace fundolo::platform

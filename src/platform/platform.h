#pragma once
// What the operating system answers differently on Linux and on Windows, in one
// place: file names, the atomic replace of a file, code page 932, local time,
// numbers in the C locale, the standard streams, file locks and, on Windows, the
// documents and local application data folders. platform_posix.cpp and platform_windows.cpp each hold one side; the
// layers above call only these functions.
//
// Paths are std::filesystem paths, which are UTF-16 on Windows; texts are UTF-8 on
// both systems.
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fundolo::platform {

// Opens a file for reading its bytes. Only a regular file is opened: a named pipe
// would block until another program writes to it, and a device such as /dev/zero
// or NUL never ends. On failure returns null and sets error; a directory gives
// std::errc::is_a_directory.
std::FILE* OpenForReading(const std::filesystem::path& file, std::error_code& error);

// Writes bytes to a new file of the name tempName() gives (asked again while a
// file of that name exists), flushes it to the disk and moves it over target in
// one step; an existing target keeps its permissions (POSIX) or is replaced as
// MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH replaces it
// (Windows). On any failure target is left as it was and the new file removed.
std::error_code WriteAndReplace(const std::filesystem::path& target, std::string_view bytes,
                                const std::function<std::filesystem::path()>& tempName);

// Why the user may not replace an existing file, which a rename in a writable
// folder would replace regardless: its permissions leave it read-only, or it is
// another user's that this user may not write.
enum class WriteRefusal { None, ReadOnly, OtherOwner };
WriteRefusal RefusesWriting(const std::filesystem::path& existing);
// One character of code page 932 (one or two bytes) to its code point, and one code
// point to its bytes, as the system's own table has them: iconv's "CP932" on Linux,
// MultiByteToWideChar / WideCharToMultiByte with code page 932 on Windows. False
// when the table has no such character; nothing is ever replaced by a look-alike.
bool Cp932DecodeChar(const char* bytes, std::size_t n, char32_t& codePoint);
bool Cp932EncodeChar(char32_t codePoint, std::string& bytes);

// The local date and time of t, and its date and time in UTC.
std::tm LocalTime(std::time_t t);
std::tm UtcTime(std::time_t t);

// strtold in the C locale ("." is the decimal point, whatever the user's locale).
long double StrToLongDoubleC(const char* text, char** end);

// True when standard error is a terminal (a console on Windows).
bool StderrIsTerminal();

// Makes the standard streams carry bytes as written (no LF to CR LF on Windows)
// and, on a Windows console, shows the UTF-8 the program writes. Called once at the
// start of a command-line program.
void SetUpStandardStreams();

// The program's arguments after its name, in UTF-8 (on Windows from the UTF-16
// command line, so that any file name arrives whole).
std::vector<std::string> Arguments(int argc, char** argv);

// Takes the lock of a file (made when missing) without waiting, for as long as
// this program runs: the system lets it go when the program ends in whatever way,
// a kill included (flock on POSIX; on Windows LockFileEx on one byte far past the
// text, so that the text stays readable, and the file may be deleted while held).
// The file's text is replaced by text. Returns the lock's number, or -1 when
// another running program holds it or the file cannot be opened.
int TakeFileLock(const std::filesystem::path& file, std::string_view text);
// Lets a lock of TakeFileLock go; -1 is ignored.
void ReleaseFileLock(int lock);

// This program's process id.
int ProcessId();

#ifdef _WIN32
// The user's documents folder (SHGetKnownFolderPath FOLDERID_Documents); empty when
// the system has none.
std::filesystem::path DocumentsFolder();
// The user's local application data folder (FOLDERID_LocalAppData, the one
// %LOCALAPPDATA% names): data of this machine only, not roamed; empty when none.
std::filesystem::path LocalAppDataFolder();
// A window program has no console of its own: started from one without its
// output redirected, it writes to that console (AttachConsole of the parent).
void AttachParentConsole();
#endif

}  // namespace fundolo::platform

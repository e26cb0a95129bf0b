// Windows: the platform functions with the Win32 API and UTF-16 paths.
#ifdef _WIN32

// windows.h first: the shell's headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/platform.h"

namespace fundolo::platform {

namespace fs = std::filesystem;

namespace {

std::string ToUtf8(const wchar_t* w, int n) {
  if (n == 0) return {};
  const int k = WideCharToMultiByte(CP_UTF8, 0, w, n, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(k > 0 ? k : 0), '\0');
  if (k > 0) WideCharToMultiByte(CP_UTF8, 0, w, n, out.data(), k, nullptr, nullptr);
  return out;
}

// Windows error codes as error conditions, so that the program's texts for the
// common reasons are the same as on Linux; the rest carry the system's own text.
class WindowsCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out = text ? ToUtf8(text, static_cast<int>(n)) : std::string();
    if (text) LocalFree(text);
    while (!out.empty() &&
           (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' || out.back() == '.'))
      out.pop_back();
    return out.empty() ? "Windows error " + std::to_string(code) : out;
  }
  std::error_condition default_error_condition(int code) const noexcept override {
    using E = std::errc;
    switch (code) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_DRIVE:
      case ERROR_BAD_NETPATH:
        return std::make_error_condition(E::no_such_file_or_directory);
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
      case ERROR_LOCK_VIOLATION:
        return std::make_error_condition(E::permission_denied);
      case ERROR_DISK_FULL:
      case ERROR_HANDLE_DISK_FULL:
        return std::make_error_condition(E::no_space_on_device);
      case ERROR_WRITE_PROTECT:
        return std::make_error_condition(E::read_only_file_system);
      case ERROR_FILE_EXISTS:
      case ERROR_ALREADY_EXISTS:
        return std::make_error_condition(E::file_exists);
      case ERROR_DIRECTORY:
        return std::make_error_condition(E::not_a_directory);
      case ERROR_INVALID_NAME:
      case ERROR_BAD_PATHNAME:
        return std::make_error_condition(E::invalid_argument);
      default:
        return std::error_condition(code, *this);
    }
  }
};

const std::error_category& Windows() {
  static const WindowsCategory category;
  return category;
}

std::error_code LastError() { return std::error_code(static_cast<int>(GetLastError()), Windows()); }

// Windows says "path not found" both when a folder is missing and when one is a
// file; POSIX tells the two apart (ENOENT, ENOTDIR), and so do the program's texts.
std::error_code PathError(const fs::path& file, DWORD why) {
  if (why == ERROR_PATH_NOT_FOUND || why == ERROR_DIRECTORY) {
    for (fs::path d = file.parent_path(); !d.empty(); d = d.parent_path()) {
      const DWORD a = GetFileAttributesW(d.c_str());
      if (a != INVALID_FILE_ATTRIBUTES) {
        if (!(a & FILE_ATTRIBUTE_DIRECTORY))
          return std::make_error_code(std::errc::not_a_directory);
        break;
      }
      if (d == d.root_path()) break;
    }
  }
  return std::error_code(static_cast<int>(why), Windows());
}

std::error_code WriteAll(HANDLE h, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr)) return LastError();
    done += written;
  }
  return {};
}

}  // namespace

std::FILE* OpenForReading(const fs::path& file, std::error_code& error) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return nullptr;
  }
  errno = 0;
  std::FILE* f = _wfopen(file.c_str(), L"rb");
  if (!f) {
    const DWORD why = GetLastError();
    error =
        why ? PathError(file, why) : std::error_code(errno ? errno : EIO, std::generic_category());
    return nullptr;
  }
  // A device (NUL, CON, a pipe) is not a file to read.
  const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
  if (GetFileType(h) != FILE_TYPE_DISK) {
    std::fclose(f);
    error = std::make_error_code(std::errc::invalid_argument);
    return nullptr;
  }
  return f;
}

std::error_code WriteAndReplace(const fs::path& target, std::string_view bytes,
                                const std::function<fs::path()>& tempName) {
  fs::path temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; h == INVALID_HANDLE_VALUE; ++attempt) {
    temp = tempName();
    h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                    nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD why = GetLastError();
      if ((why != ERROR_FILE_EXISTS && why != ERROR_ALREADY_EXISTS) || attempt > 100)
        return PathError(temp, why);
    }
  }
  std::error_code ec = WriteAll(h, bytes);
  if (!ec && !FlushFileBuffers(h)) ec = LastError();
  if (!CloseHandle(h) && !ec) ec = LastError();
  if (!ec && !MoveFileExW(temp.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    ec = LastError();
  if (ec) DeleteFileW(temp.c_str());
  return ec;
}

WriteRefusal RefusesWriting(const fs::path& existing) {
  // The read-only attribute shows as the missing write permission.
  std::error_code ec;
  const fs::file_status st = fs::status(existing, ec);
  if (ec || !fs::exists(st)) return WriteRefusal::None;
  return (st.permissions() & fs::perms::owner_write) == fs::perms::none ? WriteRefusal::ReadOnly
                                                                         : WriteRefusal::None;
}

bool Cp932DecodeChar(const char* p, std::size_t n, char32_t& cp) {
  // Windows' table gives five single bytes outside the code page's characters
  // values of their own (0x80 as U+0080; 0xA0 and 0xFD-0xFF as private-use
  // code points); they are not characters of a text, as on Linux.
  if (n == 1) {
    const auto b = static_cast<unsigned char>(p[0]);
    if (b == 0x80 || b == 0xA0 || b >= 0xFD) return false;
  }
  wchar_t w[2];
  const int k = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, p, static_cast<int>(n), w, 2);
  if (k != 1) return false;
  cp = static_cast<char32_t>(w[0]);
  return true;
}

bool Cp932EncodeChar(char32_t cp, std::string& out) {
  if (cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  const wchar_t w = static_cast<wchar_t>(cp);
  char buf[4];
  BOOL usedDefault = FALSE;
  // No best fit: a character the code page lacks must fail here, not turn into a
  // look-alike.
  const int k =
      WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &w, 1, buf, sizeof buf, nullptr, &usedDefault);
  if (k <= 0 || usedDefault) return false;
  out.assign(buf, static_cast<std::size_t>(k));
  return true;
}

std::tm LocalTime(std::time_t t) {
  std::tm out{};
  localtime_s(&out, &t);
  return out;
}

std::tm UtcTime(std::time_t t) {
  std::tm out{};
  gmtime_s(&out, &t);
  return out;
}

long double StrToLongDoubleC(const char* text, char** end) {
  // MinGW's strtold reads the 80-bit format exactly but follows LC_NUMERIC; the
  // program never changes that from "C", and a caller that did gets its decimal
  // point put in for the ".".
  const char* point = std::localeconv()->decimal_point;
  if (!point || std::strcmp(point, ".") == 0) return std::strtold(text, end);
  std::string local(text);
  const std::size_t dot = local.find('.');
  if (dot != std::string::npos) local.replace(dot, 1, point);
  char* localEnd = nullptr;
  const long double v = std::strtold(local.c_str(), &localEnd);
  if (end) {
    std::ptrdiff_t used = localEnd - local.c_str();
    if (dot != std::string::npos && used > static_cast<std::ptrdiff_t>(dot))
      used -= static_cast<std::ptrdiff_t>(std::strlen(point)) - 1;
    *end = const_cast<char*>(text) + used;
  }
  return v;
}

bool StderrIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

void SetUpStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // A console shows the bytes in its output code page: make it UTF-8.
  if (_isatty(_fileno(stdout)) || _isatty(_fileno(stderr))) SetConsoleOutputCP(CP_UTF8);
}

std::vector<std::string> Arguments(int argc, char** argv) {
  int n = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &n);
  std::vector<std::string> out;
  if (!wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  for (int i = 1; i < n; ++i) out.push_back(ToUtf8(wide[i], static_cast<int>(wcslen(wide[i]))));
  LocalFree(wide);
  return out;
}

namespace {

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* folder = nullptr;
  fs::path out;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &folder)) && folder)
    out = fs::path(folder);
  CoTaskMemFree(folder);
  return out;
}

// The open handles of the locks; a lock's number is its slot.
std::mutex locksMutex;
std::vector<HANDLE> locks;

}  // namespace

fs::path DocumentsFolder() { return KnownFolder(FOLDERID_Documents); }
fs::path LocalAppDataFolder() { return KnownFolder(FOLDERID_LocalAppData); }

int TakeFileLock(const fs::path& file, std::string_view text) {
  // Others may read the text and delete the file; the lock on the byte decides.
  const HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return -1;
  OVERLAPPED range{};
  range.Offset = 0;
  range.OffsetHigh = 0x40000000;  // 2^62: no text reaches it
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
    CloseHandle(h);
    return -1;
  }
  DWORD written = 0;
  if (SetEndOfFile(h) && !text.empty()) {
    // The lock is what counts; the text inside is for people.
    WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  std::lock_guard<std::mutex> guard(locksMutex);
  auto slot = std::find(locks.begin(), locks.end(), nullptr);
  if (slot == locks.end()) slot = locks.insert(locks.end(), nullptr);
  *slot = h;
  return static_cast<int>(slot - locks.begin());
}

void ReleaseFileLock(int lock) {
  if (lock < 0) return;
  std::lock_guard<std::mutex> guard(locksMutex);
  if (static_cast<std::size_t>(lock) >= locks.size() || !locks[lock]) return;
  CloseHandle(locks[lock]);  // closing the handle lets the lock go
  locks[lock] = nullptr;
}

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

void AttachParentConsole() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  // Redirected to a file or a pipe: the output goes there already.
  if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}

}  // namespace fundolo::platform

#endif

// Linux (and any POSIX system): the platform functions with POSIX calls and iconv.
#ifndef _WIN32

#include <fcntl.h>
#include <iconv.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

namespace fundolo::platform {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must be called right after the failing call, before a close or unlink can
// overwrite it.
std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// write() may take only part of the bytes: if 6 of 10 are taken, the next call starts at offset 6
// with 4 left. A call interrupted by a signal is repeated from the same offset.
std::error_code WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t k = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (k < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    done += static_cast<std::size_t>(k);
  }
  return {};
}

// An iconv descriptor per thread and direction; glibc's "CP932" is Windows' table.
// Code points travel as UTF-32LE, four bytes each.
class Converter {
 public:
  // A failed iconv_open is kept as the -1 descriptor; ok() then makes each run() return false and
  // the destructor skip the close.
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  // A copy would close the same descriptor twice.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of in; false when iconv refuses any of it.
  bool run(std::string_view in, std::string& out) {
    if (!ok()) return false;
    // Room for the single character the callers convert: four bytes of UTF-32 or two of code page
    // 932. A result that does not fit makes iconv fail, and run() returns false.
    char buf[16];
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
    // Puts the descriptor back in its initial state before the result is tested, so that a refused
    // character cannot affect the next conversion.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (r == static_cast<std::size_t>(-1) || srcLeft != 0) return false;
    out.assign(buf, static_cast<std::size_t>(dst - buf));
    return true;
  }

 private:
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

}  // namespace

std::FILE* OpenForReading(const fs::path& file, std::error_code& error) {
  errno = 0;
  // Opened without blocking and looked at before anything is read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = LastError();
    return nullptr;
  }
  // The open descriptor is examined, not the path, so the file checked is the file that will be
  // read.
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory
                                                     : std::errc::invalid_argument);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // On success the stream owns the descriptor and fclose closes it; on failure it is still ours to
  // close.
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    error = LastError();
    ::close(fd);
  }
  return f;
}

std::error_code WriteAndReplace(const fs::path& target, std::string_view bytes,
                                const std::function<fs::path()>& tempName) {
  // A bare file name has no parent path; its folder is the current one.
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  // Created with 0666 so that the umask decides a new file's permissions.
  fs::path temp;
  int fd = -1;
  // O_EXCL makes an existing name fail with EEXIST, and another name is asked for. The 102nd clash
  // in a row gives up, as does any other error at once.
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = tempName();
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt > 100)) return LastError();
  }
  // Each later step runs only while ec is clear, so the first error is the one returned; the close
  // happens in any case.
  std::error_code ec = WriteAll(fd, bytes);
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (!ec && ::fsync(fd) != 0) ec = LastError();
  if (!ec && existed) (void)::fchmod(fd, old.st_mode & 07777);
  if (::close(fd) != 0 && !ec) ec = LastError();
  // rename() works only within one file system, so tempName() has to give a path on the target's.
  if (!ec && ::rename(temp.c_str(), target.c_str()) != 0) ec = LastError();
  if (ec) {
    ::unlink(temp.c_str());
    return ec;
  }
  // Make the rename itself durable; a failure here loses nothing already written.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    (void)::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

WriteRefusal RefusesWriting(const fs::path& existing) {
  struct stat st {};
  if (::stat(existing.c_str(), &st) != 0) return WriteRefusal::None;  // nothing to replace
  // The owner's own write bit decides for the owner, whatever else may write.
  if (st.st_uid == ::geteuid())
    return (st.st_mode & S_IWUSR) ? WriteRefusal::None : WriteRefusal::ReadOnly;
  if (::access(existing.c_str(), W_OK) == 0) return WriteRefusal::None;
  if (errno != EACCES && errno != EPERM) return WriteRefusal::None;  // e.g. a read-only disk
  return WriteRefusal::OtherOwner;
}

bool Cp932DecodeChar(const char* p, std::size_t n, char32_t& cp) {
  thread_local Converter conv("UTF-32LE", "CP932");
  std::string u;
  // Exactly one character, or it is not one we can read back.
  if (!conv.run(std::string_view(p, n), u) || u.size() != 4) return false;
  // The lowest byte comes first: 42 30 00 00 gives U+3042. The casts through unsigned char keep
  // bytes from 0x80 up from being sign-extended into the higher bits.
  cp = static_cast<char32_t>(static_cast<unsigned char>(u[0])) |
       static_cast<char32_t>(static_cast<unsigned char>(u[1])) << 8 |
       static_cast<char32_t>(static_cast<unsigned char>(u[2])) << 16 |
       static_cast<char32_t>(static_cast<unsigned char>(u[3])) << 24;
  return true;
}

bool Cp932EncodeChar(char32_t cp, std::string& out) {
  thread_local Converter conv("CP932", "UTF-32LE");
  // Surrogates and values beyond U+10FFFF are not characters, so they are refused before iconv
  // sees them.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  const char u[4] = {static_cast<char>(cp & 0xFF), static_cast<char>(cp >> 8 & 0xFF),
                     static_cast<char>(cp >> 16 & 0xFF), static_cast<char>(cp >> 24)};
  return conv.run(std::string_view(u, 4), out) && !out.empty();
}

std::tm LocalTime(std::time_t t) {
  std::tm out{};
  // Fills the caller's own structure, unlike localtime, whose shared buffer another thread could
  // overwrite.
  localtime_r(&t, &out);
  return out;
}

std::tm UtcTime(std::time_t t) {
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

long double StrToLongDoubleC(const char* text, char** end) {
  // Created on the first call and kept for the life of the process.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtold_l(text, end, c);
}

int TakeFileLock(const fs::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  // The lock is what counts; the text inside is for people.
  if (::ftruncate(fd, 0) == 0) (void)WriteAll(fd, text);
  return fd;
}

void ReleaseFileLock(int lock) {
  if (lock >= 0) ::close(lock);
}

int ProcessId() { return static_cast<int>(::getpid()); }

bool StderrIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

// POSIX streams do not translate line ends, so there is nothing to set.
void SetUpStandardStreams() {}

std::vector<std::string> Arguments(int argc, char** argv) {
  // With argc 3 this takes argv[1] and argv[2]; with argc 0 the range is empty and does not start
  // past its end.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace fundolo::platform

#endif

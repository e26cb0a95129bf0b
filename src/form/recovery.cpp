#include "form/recovery.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

#include "files/text_file.h"
#include "platform/platform.h"


namespace fundolo {

namespace fs = std::filesystem;

namespace {

const char* SheetSuffix(DataKind kind) {
  return kind == DataKind::Strip ? "-strip.nuk" : "-mat.bek";
}
const char* PathSuffix(DataKind kind) {
  return kind == DataKind::Strip ? "-strip.path" : "-mat.path";
}

// The project open in the window, beside a program's copies.
constexpr const char* kProjectSuffix = "-project.path";

// The id a file of the folder belongs to: its name up to the first "-" or ".".
std::string IdOf(const std::string& name) { return name.substr(0, name.find_first_of("-.")); }

bool LooksLikeId(const std::string& id) {
  return id.size() > 1 && id[0] == 'p' && std::all_of(id.begin() + 1, id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
         });
}

// A lock the system lets go when its holder ends in whatever way, a kill included;
// -1 when another running program holds it.
int TakeLock(const fs::path& path, std::string_view text = {}) {
  return platform::TakeFileLock(path, text);
}
void ReleaseLock(int lock) { platform::ReleaseFileLock(lock); }
int ProcessId() { return platform::ProcessId(); }

std::string ReadSmallFile(const fs::path& path) {
  std::string bytes;
  if (ReadFileBytes(path, bytes)) return {};
  return bytes;
}

}  // namespace

fs::path RecoveryStore::DefaultFolder() {
#ifdef _WIN32
  // Copies of this machine's work: the local folder, not the roaming one.
  const fs::path local = platform::LocalAppDataFolder();
  return local.empty() ? fs::path() : local / "Fundolo" / "recovery";
#else
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && *state && fs::path(state).is_absolute()) return fs::path(state) / "fundolo";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "state" / "fundolo";
  return {};
#endif
}

RecoveryStore::RecoveryStore(fs::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (!fs::is_directory(folder_, ec)) return;
  // The process id plus the start time: a later program that gets the same
  // process id (common in containers) still never mistakes these files for its own.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  char id[48];
  std::snprintf(id, sizeof id, "p%dt%llx", ProcessId(), static_cast<unsigned long long>(ns));
  id_ = id;
  // The id in the name is what counts; the process id inside is for people.
  lock_ = TakeLock(file(id_, ".lock"), std::to_string(ProcessId()) + "\n");
  if (lock_ < 0) return;
  // What a copy killed half-written left: older than any copy being written now.
  RemoveLeftoverTemporaries(folder_, fs::file_time_type::clock::now() - kLeftoverAge);
}

RecoveryStore::~RecoveryStore() {
  ReleaseLock(claimedLock_);
  ReleaseLock(lock_);
}

fs::path RecoveryStore::file(const std::string& id, const char* suffix) const {
  return folder_ / (id + suffix);
}

fs::path RecoveryStore::copyPath(DataKind kind) const { return file(id_, SheetSuffix(kind)); }

bool RecoveryStore::write(DataKind kind, const std::vector<std::string>& lines,
                          const std::string& sheetFile) {
  if (!ok()) return false;
  // The name first: a copy is never newer than the name that goes with it.
  if (WriteFileAtomically(file(id_, PathSuffix(kind)), sheetFile)) return false;
  try {
    WriteDataFile(copyPath(kind), lines);
  } catch (...) {
    return false;
  }
  return true;
}

void RecoveryStore::remove(DataKind kind) {
  if (!ok()) return;
  std::error_code ec;
  fs::remove(copyPath(kind), ec);
  fs::remove(file(id_, PathSuffix(kind)), ec);
}

bool RecoveryStore::has(DataKind kind) const {
  std::error_code ec;
  return ok() && fs::exists(copyPath(kind), ec);
}

bool RecoveryStore::writeProject(const std::string& projectFile) {
  if (!ok()) return false;
  std::error_code ec;
  if (projectFile.empty()) return fs::remove(file(id_, kProjectSuffix), ec) || !ec;
  return !WriteFileAtomically(file(id_, kProjectSuffix), projectFile);
}

void RecoveryStore::finish() {
  if (!ok()) return;
  remove(DataKind::Strip);
  remove(DataKind::Mat);
  std::error_code ec;
  fs::remove(file(id_, kProjectSuffix), ec);
  fs::remove(file(id_, ".lock"), ec);
  ReleaseLock(lock_);
  lock_ = -1;
}

std::vector<RecoveryStore::Copy> RecoveryStore::claimLeftovers() {
  std::vector<Copy> out;
  if (!ok() || !claimed_.empty()) return out;
  // Every other id with its newest copy's time (none for a lock alone).
  std::map<std::string, fs::file_time_type> ids;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string id = IdOf(name);
    if (id == id_ || !LooksLikeId(id)) continue;
    auto& newest = ids.try_emplace(id, fs::file_time_type::min()).first->second;
    if (name == id + SheetSuffix(DataKind::Strip) || name == id + SheetSuffix(DataKind::Mat)) {
      std::error_code tec;
      newest = std::max(newest, fs::last_write_time(it->path(), tec));
    }
  }
  std::string best;
  fs::file_time_type bestTime = fs::file_time_type::min();
  int bestLock = -1;
  for (const auto& [id, newest] : ids) {
    const int lock = TakeLock(file(id, ".lock"));
    if (lock < 0) continue;  // that program still runs
    if (newest == fs::file_time_type::min()) {
      // Its program ended without copies: only its lock is left.
      std::error_code rec;
      fs::remove(file(id, ".lock"), rec);
      fs::remove(file(id, PathSuffix(DataKind::Strip)), rec);
      fs::remove(file(id, PathSuffix(DataKind::Mat)), rec);
      fs::remove(file(id, kProjectSuffix), rec);
      ReleaseLock(lock);
      continue;
    }
    if (best.empty() || newest > bestTime) {
      ReleaseLock(bestLock);
      best = id;
      bestTime = newest;
      bestLock = lock;
    } else {
      ReleaseLock(lock);  // left for a later start
    }
  }
  if (best.empty()) return out;
  claimed_ = best;
  claimedLock_ = bestLock;
  claimedProject_ = ReadSmallFile(file(best, kProjectSuffix));
  for (DataKind kind : {DataKind::Strip, DataKind::Mat}) {
    const fs::path copy = file(best, SheetSuffix(kind));
    if (fs::exists(copy, ec))
      out.push_back({kind, copy, ReadSmallFile(file(best, PathSuffix(kind)))});
  }
  return out;
}

void RecoveryStore::dropLeftovers() {
  if (claimed_.empty()) return;
  std::error_code ec;
  for (DataKind kind : {DataKind::Strip, DataKind::Mat}) {
    fs::remove(file(claimed_, SheetSuffix(kind)), ec);
    fs::remove(file(claimed_, PathSuffix(kind)), ec);
  }
  fs::remove(file(claimed_, kProjectSuffix), ec);
  fs::remove(file(claimed_, ".lock"), ec);
  ReleaseLock(claimedLock_);
  claimedLock_ = -1;
  claimed_.clear();
  claimedProject_.clear();
}

void RecoveryStore::releaseLeftovers() {
  ReleaseLock(claimedLock_);
  claimedLock_ = -1;
  claimed_.clear();
  claimedProject_.clear();
}

}  // namespace fundolo

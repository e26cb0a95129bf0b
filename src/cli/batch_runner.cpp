#include "cli/batch_runner.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/platform.h"
#include "sheet/house.h"
#include "sheet/numbers.h"

namespace fundolo::batch {

namespace {

using Clock = std::chrono::steady_clock;

// The line is redrawn at most this often; a terminal gains nothing from more.
constexpr auto kRedraw = std::chrono::milliseconds(100);

class ProgressLine {
 public:
  ProgressLine(const RunOptions& o, std::size_t total) : o_(o), total_(total) {}

  void draw(std::size_t done) {
    if (!o_.progress) return;
    if (o_.results) o_.results->flush();
    *o_.progress << "\r\033[K処理中 " << done << "/" << total_ << " ファイル ("
                 << (total_ ? done * 100 / total_ : 100) << "%)" << std::flush;
    shown_ = true;
    last_ = Clock::now();
  }
  // Before anything else is written to the terminal, and at the end.
  void erase() {
    if (!o_.progress || !shown_) return;
    *o_.progress << "\r\033[K" << std::flush;
    shown_ = false;
  }
  bool due() const { return o_.progress && Clock::now() - last_ >= kRedraw; }

 private:
  const RunOptions& o_;
  std::size_t total_;
  bool shown_ = false;
  Clock::time_point last_{};
};

}  // namespace

unsigned ThreadsFor(std::size_t count, unsigned jobs) {
  if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(count, 1)));
}

bool StderrIsTerminal() { return platform::StderrIsTerminal(); }

void RunInOrder(std::size_t count, const RunOptions& options,
                const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t, const std::string&)>& deliver) {
  const unsigned threads = ThreadsFor(count, options.jobs);
  // Results wait for their turn; a window keeps a slow deliver (writing PDFs) from
  // piling up every file's result in memory.
  const std::size_t window = std::size_t{threads} * 32 + 256;
  // With a progress line results are handed on in bunches, at most every redraw
  // or when the window is full, so that the line is not erased and drawn again
  // for every file.
  const bool bunch = options.progress != nullptr;

  std::mutex mutex;
  std::condition_variable doneCv, turnCv;
  std::vector<char> done(count, 0);
  std::vector<std::string> failures(count);
  std::size_t next = 0;       // the next file a worker takes
  std::size_t completed = 0;  // files whose work is done
  std::size_t delivered = 0;  // files handed to deliver
  bool stalled = false;       // a worker waits for the window to move

  auto worker = [&] {
    for (;;) {
      std::size_t i;
      {
        std::unique_lock lock(mutex);
        while (next < count && next >= delivered + window) {
          stalled = true;
          doneCv.notify_one();
          turnCv.wait(lock);
        }
        if (next >= count) return;
        i = next++;
      }
      std::string failure;
      try {
        work(i);
      } catch (const std::exception& e) {
        failure = e.what();
        if (failure.empty()) failure = "不明なエラー";
      } catch (...) {
        failure = "不明なエラー";
      }
      std::lock_guard lock(mutex);
      failures[i] = std::move(failure);
      done[i] = 1;
      ++completed;
      if (completed == count || (i == delivered && (!bunch || stalled))) doneCv.notify_one();
    }
  };

  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);

  ProgressLine line(options, count);
  // A deliver that throws stops the workers before the exception leaves.
  std::exception_ptr deliverFailure;
  try {
    line.draw(0);
    while (delivered < count) {
      std::size_t ready = delivered;
      {
        std::unique_lock lock(mutex);
        doneCv.wait_for(lock, kRedraw, [&] {
          if (!done[delivered]) return false;
          return !bunch || stalled || completed == count;
        });
        while (ready < count && done[ready]) ++ready;
        if (ready > delivered) stalled = false;
      }
      if (ready == delivered) continue;
      for (std::size_t i = delivered; i < ready; ++i) {
        line.erase();
        const std::string failure = std::move(failures[i]);
        deliver(i, failure);
        // Output that can no longer be written ends the run: the rest would be lost.
        if (options.results && options.results->fail())
          throw std::runtime_error("出力を書き込めません");
        // A slow deliver (a PDF per file) keeps the line going meanwhile.
        if (i + 1 < ready && line.due()) line.draw(i + 1);
      }
      {
        std::lock_guard lock(mutex);
        delivered = ready;
      }
      turnCv.notify_all();
      if (delivered < count) line.draw(delivered);
    }
  } catch (...) {
    deliverFailure = std::current_exception();
    {
      std::lock_guard lock(mutex);
      next = count;
    }
    turnCv.notify_all();
  }
  for (auto& t : pool) t.join();
  line.erase();
  if (deliverFailure) std::rethrow_exception(deliverFailure);
}

namespace {

bool TakeHouseOption(const std::string& option, const std::string& value, std::ostream& err) {
  HouseSettings& house = HouseDefaults();
  if (option == "--storeys") {
    if (value != "1" && value != "2") {
      err << "fundolo-cli: --storeys は 1 (平屋) か 2 (2階建て) で指定してください\n";
      return false;
    }
    house.storeys = value == "1" ? Storeys::One : Storeys::Two;
    return true;
  }
  if (!IsNumber(value) || !(ParseNumber(value) >= 0 && ParseNumber(value) <= 1000)) {
    err << "fundolo-cli: 凍結深度 '" << value << "' は 0 から 1000 までの数 (cm) で指定してください\n";
    return false;
  }
  house.frostDepthCm = Store(ParseNumber(value));
  return true;
}

}  // namespace

bool TakeRunOptions(std::vector<std::string>& args, RunOptions& options, std::ostream& err) {
  // Each command reads the house from its own line only.
  HouseDefaults() = HouseSettings{};
  bool progress = true;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    if (a == "-j" || a == "--jobs") {
      if (i + 1 == args.size()) {
        err << "fundolo-cli: " << a << " にはスレッド数が要ります\n";
        return false;
      }
      value = args[++i];
    } else if (a.rfind("--jobs=", 0) == 0) {
      value = a.substr(7);
    } else if (a.size() > 2 && a.rfind("-j", 0) == 0 && a[2] >= '0' && a[2] <= '9') {
      value = a.substr(2);
    } else if (a == "--no-progress") {
      progress = false;
      continue;
    } else if (a == "--storeys" || a == "--frost-depth") {
      // The house the rules beside the calculation are read for (sheet/house.h).
      if (i + 1 == args.size()) {
        err << "fundolo-cli: " << a << " には値が要ります\n";
        return false;
      }
      if (!TakeHouseOption(a, args[++i], err)) return false;
      continue;
    } else {
      rest.push_back(a);
      continue;
    }
    const bool digits =
        !value.empty() && value.size() <= 4 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(value) == 0) {
      err << "fundolo-cli: スレッド数 '" << value << "' は 1 以上の整数で指定してください\n";
      return false;
    }
    options.jobs = static_cast<unsigned>(std::stoi(value));
  }
  args = std::move(rest);
  // Only a terminal shows it; redirected, the line would be noise in a log.
  options.progress = progress && &err == &std::cerr && StderrIsTerminal() ? &err : nullptr;
  return true;
}

}  // namespace fundolo::batch

#pragma once
// The parallel runner of the batch commands: each file is worked on by one of
// several threads, and its result is handed on in the order the files were given,
// with a progress line on a terminal.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace fundolo::batch {

struct RunOptions {
  // Threads to use; 0 takes one per core. Never more than there are files.
  unsigned jobs = 0;
  // Where the progress line goes, or nullptr for none.
  std::ostream* progress = nullptr;
  // Flushed before the progress line is drawn, so that results written there
  // never land in the middle of the line.
  std::ostream* results = nullptr;
};

// Calls work(i) for every i below count, on worker threads, and deliver(i) on the
// calling thread in the order of i, each as soon as work(i) and every deliver before
// it are done. work must not touch what another file's work touches; deliver may
// write to the output streams. A work that throws is reported to deliver as failed
// with the exception's text (an empty text when it did not fail).
void RunInOrder(std::size_t count, const RunOptions& options,
                const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t, const std::string& failure)>& deliver);

// Threads used for count files with jobs asked for (0: one per core).
unsigned ThreadsFor(std::size_t count, unsigned jobs);

// True when the progress line belongs on standard error: it is a terminal.
bool StderrIsTerminal();

// The options every batch command shares: -j N / --jobs N and --no-progress. Takes
// them out of args; false (after a message on err) for a bad value.
bool TakeRunOptions(std::vector<std::string>& args, RunOptions& options, std::ostream& err);

}  // namespace fundolo::batch

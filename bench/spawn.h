#pragma once
// Starting a program afresh for the start-up measures: a program run with its
// standard output in a pipe (standard error thrown away) until it ends.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "now.h"

extern char** environ;

namespace bench {

struct Spawned {
  bool ran = false;                   // the program was started
  long long started = 0, ended = 0;   // just before the start, after the end (NowNs)
  std::string out;                    // its standard output
  int status = -1;                    // as waitpid gives it
  rusage usage{};                     // its resources, the peak resident memory among them
};

inline Spawned Spawn(const std::vector<std::string>& args) {
  Spawned r;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 1, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  r.started = NowNs();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (rc == 0) {
    r.ran = true;
    char buf[4096];
    ssize_t k;
    while ((k = read(pipeFds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(k));
    wait4(pid, &r.status, 0, &r.usage);
  }
  r.ended = NowNs();
  close(pipeFds[0]);
  return r;
}

}  // namespace bench

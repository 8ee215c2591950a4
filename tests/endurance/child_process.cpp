/*
 * Forks a child to do the work and carries its string back through a pipe, then turns the child's
 * exit into a ChildEnd: the output for exit status 0, otherwise a sentence on how it died.
 */
#include "endurance/child_process.hpp"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace endurance {

ChildEnd inChildProcess(const std::function<std::string()>& work) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {.death = fmt::format("no pipe: {}", std::strerror(errno))};
  std::fflush(nullptr);  // Or what is buffered would be printed twice.
  const pid_t child = ::fork();
  if (child < 0) return {.death = fmt::format("no child: {}", std::strerror(errno))};
  if (child == 0) {
    ::close(pipe[0]);
    const std::string output = work();
    for (std::size_t written = 0; written < output.size();) {
      const ssize_t wrote = ::write(pipe[1], output.data() + written, output.size() - written);
      if (wrote <= 0) ::_exit(3);
      written += std::size_t(wrote);
    }
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string output;
  char buffer[4096];
  // Read to end of file before waiting: a child with more output than the pipe holds blocks in
  // write until the parent reads. End of file comes only because the parent has closed its own
  // write end.
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    output.append(buffer, std::size_t(got));
  }
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {.output = output};
  if (WIFSIGNALED(status))
    return {.death = fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)))};
  return {.death = fmt::format("exited with status {}", WEXITSTATUS(status))};
}

}  // namespace endurance

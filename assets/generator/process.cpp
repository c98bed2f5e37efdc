/*
 * Starts a program directly from its arguments, waits for it to end and turns a failure to start,
 * a lost child or a bad exit into a message that quotes the command.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace assets {

namespace {

std::string describe(const Command& command) {
  std::string text;
  for (const std::string& argument : command) {
    if (!text.empty()) text += ' ';
    text += '\'' + argument + '\'';
  }
  return text;
}

}  // namespace

bool runCommand(const Command& command, const std::filesystem::path& log, std::string& error) {
  if (command.empty()) {
    error = "empty command";
    return false;
  }
  // The pointers borrow the strings in `command`, which outlive the spawn; the list must end in a
  // null pointer.
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Appending lets successive commands share one log.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  // This must follow the line above: it copies whatever descriptor 1 is by then, so errors land in
  // the log too.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno is not consulted here.
  if (spawned != 0) {
    error = "cannot start " + describe(command) + ": " + std::strerror(spawned);
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "lost " + describe(command) + ": " + std::strerror(errno);
      return false;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  error = describe(command) + (WIFEXITED(status)
                                   ? " exited with status " + std::to_string(WEXITSTATUS(status))
                                   : " was killed by a signal");
  return false;
}

}  // namespace assets

// Runs the player binary as a separate process, the way a person or a CI job would, and
// collects what it says on stderr and how it exits.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/temp_folder.h"

extern char** environ;

namespace player {

struct PlayerRun {
    int exitCode = -1;  // -1 when the player did not exit normally
    std::string errors;  // what it wrote to stderr
    std::string output;  // and to stdout
    long peakKilobytes = 0;  // its largest resident memory
};

// `text` (a script, an argument) with each "{}" standing for `folder`: screenshots are named by
// full path, since the player takes relative names from where it starts.
inline std::string inFolder(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, folder);
    return text;
}

// Starts `program arguments...` with stdout and stderr going to files in `folder`, and returns
// its process id (0 when it could not start). A program without a '/' is found on PATH. The
// arguments go to the program as they are: no shell sees them.
inline pid_t startProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& folder) {
    std::string errorsFile = folder + "/stderr.txt";
    std::string outputFile = folder + "/stdout.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// The player of this build (see startProgram). With a `launcher` (a program found on PATH and
// its words, such as a tracer), that runs the player instead.
inline pid_t startPlayerBinary(const std::vector<std::string>& arguments, const std::string& folder,
                               const std::vector<std::string>& launcher = {}) {
    std::vector<std::string> words = launcher;
    words.push_back(SHELLORA_PLAYER_BINARY);
    words.insert(words.end(), arguments.begin(), arguments.end());
    return startProgram(words.front(), std::vector<std::string>(words.begin() + 1, words.end()), folder);
}

inline std::string readFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for a player started in `folder` to end.
inline PlayerRun waitForPlayer(pid_t pid, const std::string& folder) {
    PlayerRun run;
    int status = 0;
    struct rusage usage {};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.peakKilobytes = usage.ru_maxrss;
    run.errors = readFileText(folder + "/stderr.txt");
    run.output = readFileText(folder + "/stdout.txt");
    return run;
}

// Runs the player to its end (see startPlayerBinary).
inline PlayerRun runPlayerBinary(const std::vector<std::string>& arguments, const std::string& folder,
                                 const std::vector<std::string>& launcher = {}) {
    return waitForPlayer(startPlayerBinary(arguments, folder, launcher), folder);
}

// A whole scripted game in English on a headless device of `frame` pixels (a small one draws
// quickly): `script`, with "{}" standing for `folder`, played with `seed`; the data folder,
// the script and the trace ("trace.jsonl") go into `folder`, the assets are the build's.
inline PlayerRun playScriptedGame(const tide::TempFolder& folder, const char* script, const char* seed,
                                  const char* frame) {
    std::vector<std::string> arguments = {"--headless", "--data", folder / "data", "--seed", seed,
                                          "--device-language", "en", "--frame", frame,
                                          "--trace", folder / "trace.jsonl",
                                          "--script", folder.write("script.txt", inFolder(script, folder.path()))};
#ifdef SHELLORA_ASSET_DIR
    arguments.insert(arguments.end(), {"--assets", SHELLORA_ASSET_DIR});
#endif
    return runPlayerBinary(arguments, folder.path());
}

}  // namespace player

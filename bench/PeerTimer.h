#pragma once

// The figure of a peer program for the same file, from a timer program outside the
// repository named in an environment variable (run as `TIMER FILE`, printing the
// milliseconds its open took as its last number). Started without a shell.

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lexicor::bench {

// -1 when the variable is unset or the timer did not run.
inline double peerMilliseconds(const char* variable, const std::filesystem::path& file,
                               const std::filesystem::path& output) {
    const char* timer = std::getenv(variable);
    if (timer == nullptr || *timer == '\0') {
        return -1;
    }
    const std::string fileName = file.string();
    const std::string outputName = output.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputName.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* const argv[] = {const_cast<char*>(timer), const_cast<char*>(fileName.c_str()), nullptr};
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, timer, &actions, nullptr, argv, environ) == 0 &&
                     ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) {
        return -1;
    }
    // The last number of the output.
    std::ifstream in(output, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t end = text.find_last_of("0123456789");
    if (end == std::string::npos) {
        return -1;
    }
    const std::size_t start = text.find_last_not_of("0123456789.", end);
    return std::strtod(text.c_str() + (start == std::string::npos ? 0 : start + 1), nullptr);
}

} // namespace lexicor::bench

#pragma once

// Programs run from a benchmark, timed as whole processes: our own tool, and the timer
// program of a peer outside the repository named in an environment variable (run as
// `TIMER FILE`, printing the milliseconds its open took as its last number). Started
// without a shell.

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lexicor::bench {

// What one run of a program took from start to exit: elapsed, and the CPU time of
// all its threads, user and system.
struct ProcessTimes {
    double elapsedMs = 0;
    double cpuMs = 0;
};

// Runs program with args, its output into the file output; false when it could not
// be started or did not exit with 0.
inline bool runTimed(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& output, ProcessTimes& times) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const std::string outputName = output.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputName.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    struct rusage usage {};
    const bool ran =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0 &&
        ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    times.elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    times.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}

// The peer's own figure for its open of file; -1 when the variable is unset or the
// timer did not run. process receives what the timer's whole process took.
inline double peerMilliseconds(const char* variable, const std::filesystem::path& file,
                               const std::filesystem::path& output,
                               ProcessTimes* process = nullptr) {
    const char* timer = std::getenv(variable);
    if (timer == nullptr || *timer == '\0') {
        return -1;
    }
    ProcessTimes times;
    if (!runTimed(timer, {file.string()}, output, times)) {
        return -1;
    }
    if (process) {
        *process = times;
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

/*
 * Runs an outside program and collects what it writes. `become` is the child's side, from the fork
 * to the exec. On the parent's side `running` polls for the end and keeps the status, and both
 * `signal` and `finish` go through it.
 */
#include "support/process.h"

#include "support/home.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

host::Descriptor open_input(const Launch& launch) {
    if (!launch.terminal.empty())
        return host::Descriptor(open(launch.terminal.c_str(), O_RDWR | O_CLOEXEC));
    int ends[2] = {-1, -1};
    // Nobody reads yet, so the input has to fit in the pipe's buffer. The writing end does not
    // outlive the exec, so the program meets the end of its input after these bytes.
    if (pipe2(ends, O_CLOEXEC) == 0)
        host::Descriptor(ends[1]).write(launch.input);
    return host::Descriptor(ends[0]);
}

[[noreturn]] void become(CommandLine command, const Launch& launch, int output, int errors) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Has to come before `open_input`: only a session leader without a terminal gets the one it
    // opens as its controlling terminal.
    setsid();
    // An ignored signal stays ignored through an exec, as SIGXFSZ would within `disk_full_at`.
    for (const int number : {SIGINT, SIGQUIT, SIGHUP, SIGPIPE, SIGXFSZ})
        std::signal(number, SIG_DFL);
    const host::Descriptor input = open_input(launch);
    dup2(input.number(), STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    for (const auto& [name, value] : launch.environment)
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);

    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words.front(), words.data());
    std::perror(words.front());
    _exit(127);
}

// Opening the file anew gives a read position of its own, so reading leaves the child's place for
// writing alone.
std::string written_to(const host::Descriptor& file) {
    return contents_of("/proc/self/fd/" + std::to_string(file.number()));
}

} // namespace

// Its output goes to files rather than pipes, so that it never waits for the test to read.
Process::Process(const CommandLine& command, const Launch& launch)
    : output_(memfd_create("output", MFD_CLOEXEC)), errors_(memfd_create("errors", MFD_CLOEXEC)), id_(fork()) {
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0)
        become(command, launch, output_.number(), errors_.number());
}

Process::~Process() {
    signal(SIGKILL);
    if (!status_)
        waitpid(id_, nullptr, 0);
}

std::string Process::output() const {
    return written_to(output_);
}

std::string Process::errors() const {
    return written_to(errors_);
}

bool Process::running() {
    // Once the child is reaped its id is not asked about again, as the system may reuse it. Death
    // by SIGKILL gives 128 + 9 = 137.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !status_;
}

void Process::signal(int number) {
    if (running())
        kill(id_, number);
}

Outcome Process::finish() {
    if (!eventually([this] { return !running(); }))
        throw std::runtime_error("the program does not end: " + output() + errors());
    return {*status_, output(), errors()};
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

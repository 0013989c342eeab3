#include "host/process.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

std::atomic<int> received_signal;

void record_signal(int signal) {
    received_signal = signal;
}

} // namespace

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string executable_directory() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::uint64_t available_memory() {
    std::ifstream figures("/proc/meminfo");
    for (std::string word; figures >> word;)
        if (std::uint64_t kibibytes = 0; word == "MemAvailable:" && figures >> kibibytes)
            return kibibytes * 1024;
    return 0;
}

void catch_signals() {
    struct sigaction action {};
    action.sa_handler = record_signal; // without SA_RESTART, so that a blocking call returns
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool signal_pending() {
    return received_signal != 0;
}

int take_signal() {
    return received_signal.exchange(0);
}

} // namespace host

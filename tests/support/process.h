#pragma once

#include "host/descriptor.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// A program, by its path or found on the PATH, and its arguments. No shell reads them.
using CommandLine = std::vector<std::string>;

struct Outcome {
    int status = 0; ///< 128 plus the number of the signal that killed the program; 127 when it could not start
    std::string output;
    std::string errors;
};

struct Launch {
    /// Changes to the test's own environment. An empty value removes the variable.
    std::map<std::string, std::string> environment;
    /// What the standard input, a pipe, holds: at most 64 KiB.
    std::string input;
    /// A device to be the standard input and the controlling terminal, in place of that pipe.
    std::string terminal;
};

/// An outside program, started in the current directory. It never outlives this object or the test.
class Process {
public:
    explicit Process(const CommandLine& command, const Launch& launch = {});
    Process(const Process&) = delete;
    ~Process();

    /// What it has written so far.
    std::string output() const;
    std::string errors() const;

    bool running();
    void signal(int number);
    /// Waits for its end. Throws if that does not come.
    Outcome finish();

private:
    host::Descriptor output_;
    host::Descriptor errors_;
    int id_;
    std::optional<int> status_;
};

inline Outcome run_program(const CommandLine& command, const Launch& launch = {}) {
    return Process(command, launch).finish();
}

/// Waits, by the real clock, until a condition holds. False when even a very busy machine should have got there.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

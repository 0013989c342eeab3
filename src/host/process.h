#pragma once

#include <cstdint>
#include <string>

namespace host {

/// Empty when the variable is not set.
std::string environment(const char* name);

/// Where the executable really lies, links resolved.
std::string executable_directory();

/// What the machine has available, in bytes.
std::uint64_t available_memory();

/// From now on the signals that ask for the end are only recorded; a closed pipe or a size limit is only an error.
void catch_signals();

bool signal_pending();
/// The signal that has asked the program to end since the last call, or 0.
int take_signal();

} // namespace host

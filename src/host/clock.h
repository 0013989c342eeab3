#pragma once

#include <chrono>

namespace host {

using Duration = std::chrono::microseconds;
constexpr Duration never = Duration::max();

/// Time since some fixed moment. Setting the machine's clock does not move it.
Duration now();

struct LocalTime {
    int year, month, day, hour, minute;
};

LocalTime local_time();

} // namespace host

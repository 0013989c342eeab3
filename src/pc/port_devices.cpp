/*
 * Asks the environment for each port's device and calls `found` only when every variable came back
 * empty.
 */
#include "pc/port_devices.h"

#include "host/process.h"

#include <algorithm>

namespace pc {

std::vector<std::string> port_devices(const std::string& prefix, int count, std::vector<std::string> (*found)()) {
    std::vector<std::string> devices;
    for (int number = 1; number <= count; ++number)
        devices.push_back(host::environment((prefix + std::to_string(number)).c_str()));
    if (std::ranges::all_of(devices, &std::string::empty))
        devices = found();
    // The list from `found` may be shorter or longer than `count`.
    devices.resize(count);
    return devices;
}

} // namespace pc

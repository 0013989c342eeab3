#pragma once

#include <string>
#include <vector>

namespace pc {

/// The device behind each of `count` ports, empty for none. Environment variables name them, `prefix` and 1 upwards;
/// with none of those set, they are the ones that `found` gives.
std::vector<std::string> port_devices(const std::string& prefix, int count, std::vector<std::string> (*found)());

} // namespace pc

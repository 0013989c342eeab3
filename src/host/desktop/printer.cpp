/*
 * Lists the printer device nodes that exist, USB ones first, by trying sixteen numbers for each
 * prefix.
 */
#include "host/printer.h"

#include <filesystem>

namespace host {

std::vector<std::string> printer_devices() {
    constexpr int most_of_a_kind = 16;
    std::vector<std::string> devices;
    // Passing it keeps is_character_file() from throwing; the name then counts as absent.
    std::error_code ignored;
    for (const char* prefix : {"/dev/usb/lp", "/dev/lp"})
        for (int i = 0; i < most_of_a_kind; ++i)
            if (const std::string name = prefix + std::to_string(i); std::filesystem::is_character_file(name, ignored))
                devices.push_back(name);
    return devices;
}

} // namespace host

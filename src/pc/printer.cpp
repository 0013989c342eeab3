/*
 * Opens the device behind a port; `at` throws for an index outside.
 */
#include "pc/printer.h"

#include "pc/port_devices.h"

namespace pc::printer {

host::Printer open(int index) {
    return host::Printer(port_devices("VDN_LPT", port_count, host::printer_devices).at(index));
}

} // namespace pc::printer

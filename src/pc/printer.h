#pragma once

#include "host/printer.h"

namespace pc::printer {

constexpr int port_count = 3;

/// What is behind a port, 0 for LPT1. `VDN_LPT1` to `VDN_LPT3` name it; with none of them set, the ports lead to the
/// printers that the machine has. It is opened once for a whole job: to the reader of a FIFO, closing is the end.
host::Printer open(int index);

} // namespace pc::printer

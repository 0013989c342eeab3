/*
 * Offers each port access to the devices in turn until one claims it, so the order in the lists
 * decides if two claim the same port.
 */
#include "pc/ports.h"

#include "pc/dma.h"
#include "pc/interrupts.h"
#include "pc/sound_card.h"
#include "pc/uart.h"

namespace pc {

std::uint8_t in(int port) {
    for (const auto read : {interrupts::read, uart::read, sound_card::read})
        if (const auto value = read(port))
            return *value;
    return 0xFF;
}

void out(int port, int value) {
    for (const auto write : {interrupts::write, dma::write, uart::write, sound_card::write})
        if (write(port, static_cast<std::uint8_t>(value)))
            return;
}

} // namespace pc

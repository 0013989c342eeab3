/*
 * Holds the handlers and the controller's state, and runs one handler at a time: after raise has
 * started one, further lines are ignored, not queued, until the end of interrupt is written to the
 * command port.
 */
#include "pc/interrupts.h"

#include <array>
#include <utility>

namespace pc::interrupts {
namespace {

struct Controller {
    std::array<Handler, 256> vectors{};
    std::uint8_t mask = 0xFF;
    bool in_service = false;
} controller;

} // namespace

Handler set_vector(std::uint8_t number, Handler handler) {
    return std::exchange(controller.vectors[number], handler);
}

void reset() {
    controller = {};
}

std::optional<std::uint8_t> read(int port) {
    return port == mask_port ? std::optional(controller.mask) : std::nullopt;
}

bool write(int port, std::uint8_t value) {
    if (port == mask_port)
        controller.mask = value;
    else if (port == command_port && value == end_of_interrupt)
        controller.in_service = false;
    // A command other than the end of interrupt is accepted without effect.
    return port == mask_port || port == command_port;
}

void raise(int line) {
    if (controller.in_service || (line < 8 && controller.mask >> line & 1))
        return;
    if (const Handler handler = controller.vectors[static_cast<std::uint8_t>(first_vector + line)]) {
        // Set before the call, so that the handler's own end of interrupt can clear it. Without a
        // handler it stays clear, as nothing would end the interrupt.
        controller.in_service = true;
        handler();
    }
}

} // namespace pc::interrupts

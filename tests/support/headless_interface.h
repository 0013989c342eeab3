#pragma once

#include "support/headless/devices.h"
#include "support/interface.h"

/// The interface on an adapter of the headless machine; the first is COM1. As a member of a story's fixture:
///
///     user.click(turnout).until("the coil is off", [&] { return !interface.coil_on(); });
class HeadlessInterface : public Interface {
public:
    explicit HeadlessInterface(std::string name = "/dev/ttyUSB0") : name_(std::move(name)) { plug_in(); }
    ~HeadlessInterface() { headless::devices.serial.erase(name_); }

    headless::SerialDevice& adapter() const { return headless::devices.serial[name_]; }
    bool port_open() const { return adapter().format.has_value(); }

    void set_cts(bool up) { adapter().cts = up; }
    void plug_in() {
        adapter() = {.receive = [this](std::uint8_t byte) { return receive(byte); }};
    }
    void unplug() {
        adapter().cts = adapter().takes_writes = false;
        adapter().refusal = "missing";
        adapter().replies.clear();
    }

private:
    std::string name_;
};

#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

using Bytes = std::vector<int>;

/// Stands in for a Maerklin interface with its s88 modules, and for the layout behind it. `HeadlessInterface` and
/// `TerminalInterface` connect it to the program.
class Interface {
public:
    /// The bytes received since the last `take_bytes`.
    Bytes bytes() const;
    Bytes take_bytes();

    bool coil_on() const;
    bool stopped() const;

    /// Contacts are numbered from 1.
    void set_contact(int number, bool occupied = true);
    /// From now on it answers no feedback read.
    void fall_silent();
    /// Has something happen right after the next byte of this value has come in.
    void after(int byte, std::function<void()> action);

protected:
    /// Returns the reply.
    std::vector<std::uint8_t> receive(std::uint8_t byte);

private:
    void obey(int byte);
    std::vector<std::uint8_t> read_modules(int count) const;

    mutable std::recursive_mutex mutex_;
    Bytes bytes_;
    std::optional<int> command_; ///< that awaits its address
    bool coil_on_ = false;
    bool stopped_ = false;
    bool silent_ = false;
    std::set<int> occupied_;
    int trigger_ = 0;
    std::function<void()> action_;
};

#pragma once

#include <string_view>
#include <utility>

namespace host {

/// Owns an open file or device, or nothing when the opening failed.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// False unless every byte was written.
    bool write(std::string_view bytes) const;

private:
    int number_;
};

} // namespace host

#pragma once

#include <functional>
#include <utility>

/// Does something when its scope ends, however it ends. That must never be a wait: the program may be on its way out.
class [[nodiscard]] Garde {
public:
    explicit Garde(std::function<void()> fin) : fin_(std::move(fin)) {}
    Garde(Garde&& autre) noexcept : fin_(std::exchange(autre.fin_, nullptr)) {}
    ~Garde() { Terminer(); }

    /// Does it now instead.
    void Terminer() {
        if (const auto fin = std::exchange(fin_, nullptr))
            fin();
    }

private:
    std::function<void()> fin_;
};

/// Gives a variable its present value back at the end of the scope.
template <class T>
Garde Conserver(T& variable) {
    return Garde([&variable, valeur = variable] { variable = valeur; });
}

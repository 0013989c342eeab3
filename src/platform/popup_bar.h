#pragma once

#include <optional>
#include <string_view>

inline namespace PopUpBarre {

/// Offers every menu of the program, those of `idInvalides` dimmed. Returns the identifier of the one chosen.
std::optional<char> PopUp_Menu(std::string_view idInvalides);

} // namespace PopUpBarre

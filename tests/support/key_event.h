#pragma once

#include "graphics/code_page.h"
#include "host/input.h"
#include "platform/keys.h"

#include <string>

/// What the window reports when this key is struck.
inline host::Event key_event(Touche key) {
    if (key >= _Ext)
        return host::KeyStruck{key - _Ext};
    return host::TextTyped{graphics::to_utf8(std::string(1, static_cast<char>(key)))};
}

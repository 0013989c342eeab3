#pragma once

inline namespace SETUPVDN {

/// The whole program, up to its exit status. Each call starts afresh.
int Programme_SETUPVDN();

} // namespace SETUPVDN

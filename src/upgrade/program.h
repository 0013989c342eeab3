#pragma once

inline namespace UpgrdVDN {

/// The console program that brings catalogues and layouts of version 2.04 up to date. Returns its exit status.
int Programme_UPGRDVDN();

} // namespace UpgrdVDN

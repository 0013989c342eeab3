#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

using Path = std::filesystem::path;

struct DirectoryEntry {
    std::string name;
    bool is_directory = false;
    std::uint64_t size = 0;
};

/// The folders and plain files of a directory, links followed, in no order.
std::vector<DirectoryEntry> list_directory(const Path& directory);

/// A directory that can be listed and entered.
bool can_enter(const Path& directory);

/// The whole of a plain file of at most `most` bytes. Nothing when it holds more, or cannot be read: its size is known
/// before a byte is read, and no more than that is ever taken.
std::optional<std::string> read_file(const Path& file, std::size_t most);

/// Gives a file its contents. What it held stays until the new contents are complete and on the disk.
bool replace_file(const Path& file, std::string_view bytes);

/// Creates a file afresh, for its owner alone. A link of that name is removed, not followed.
bool create_private_file(const Path& file, std::string_view bytes);

void remove_file(const Path& file);

} // namespace host

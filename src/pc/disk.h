#pragma once

#include "host/files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The PC's disk: C: is the user's home directory and Z: the root of the machine.
//
// Paths are in code page 437. Both kinds of slash separate, and a leading '/' is the machine's root. Names match
// whatever their case, the exact spelling first. A byte of a real name that a path cannot hold is spelt %XX, and so is
// a % that would otherwise read as such a spelling: each spelling stands for one name.

namespace pc::disk {

/// The drive of the machine's root, on which a path that begins with '/' lies.
constexpr std::string_view root_drive = "Z:";

/// Takes the home directory and the current directory from the process. False when the current directory cannot be
/// known or entered, as when its path is longer than any that the machine opens.
[[nodiscard]] bool mount();

/// A name or path from the machine's side (environment, command line) as the PC spells it.
std::string from_host(std::string_view utf8);
/// A name that a user wrote in UTF-8, as in a file of settings: only a character that the code page lacks is spelt, and
/// what the name spells stays as written, "%E9" included.
std::string from_written(std::string_view utf8);

/// What the last name of a path may stand for when no entry is of its very spelling. The names before it stand for
/// folders.
enum class Entry {
    any,
    file, ///< anything but a folder, a link included whether or not its target is there
    folder,
    own, ///< only that spelling: the name of a file that the program makes for itself
};

/// Nothing when the path names a drive that does not exist.
std::optional<host::Path> to_host(std::string_view path, Entry last = Entry::any);

struct PathParts {
    std::string directory; ///< with its drive and its last separator
    std::string name;
    std::string extension; ///< with its dot
};

PathParts split(std::string_view path);

/// The path from its drive on, in the spelling of the disk as far as it exists.
std::string full_path(std::string_view path, Entry last = Entry::any);

std::string current_directory();
/// A drive alone goes back to where the user last was on it. Nothing changes on failure.
bool change_directory(std::string_view path);
bool is_directory(std::string_view path);
/// A file, or a link that leads to one or to where one would be made.
bool is_file(std::string_view path);

/// Whether a name holds a byte below a blank, as no name that a PC writes does.
bool holds_control(std::string_view name);

/// The files and folders of a directory, without those whose names begin with a dot, in no order.
std::vector<host::DirectoryEntry> list(std::string_view directory);

// As their namesakes of the host. The last two are for the program's own files, which are of their spelling alone.
std::optional<std::string> read_file(std::string_view path, std::size_t most);
bool replace_file(std::string_view path, std::string_view bytes);
bool create_private_file(std::string_view path, std::string_view bytes);
void remove_file(std::string_view path);

/// The longest start of a spelt name that stands for at most `bytes` bytes of the real name. It ends between two
/// characters, never inside a %XX.
std::string_view cut_name(std::string_view name, std::size_t bytes);

} // namespace pc::disk

#include "pc/disk.h"

#include "graphics/code_page.h"
#include "host/process.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>
#include <tuple>

namespace pc::disk {
namespace {

namespace fs = std::filesystem;
using host::Path;

constexpr std::string_view separators = "\\/";
constexpr std::string_view hex_digits = "0123456789ABCDEF";

struct Drive {
    char letter;
    Path root;
    Path current;
};

std::array<Drive, 2> drives{{{'C', "/", "/"}, {'Z', "/", "/"}}};
Drive* current_drive = drives.data();

/// As the PC's file system compares names: every letter that the code page has in both forms folds.
bool same_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, graphics::capital, graphics::capital);
}

/// The bytes that a spelling may write as %XX: those that may be no character (below a blank, and from 80h on), the
/// separators, and the % itself. Only these are read back from %XX, so a % before anything else keeps its plain
/// reading: "50%.lyo" and "my%20plan.lyo", as fetched files are named, stay as they are, and only a % before the code
/// of one of these bytes is spelt %25. NUL is not one: no name holds it, and a path would end there.
bool has_code(unsigned char byte) {
    return (byte > 0 && byte < ' ') || byte == '%' || byte == ':' || byte == '\\' || byte >= 0x80;
}

/// The byte that the start of a text spells as %XX, if it does. The digits are read in either case, as names are
/// upper-cased on their way in: "%e9" and "%E9" mean one byte, and a real "%e9.lyo" is spelt "%25e9.lyo".
std::optional<char> code_at(std::string_view text) {
    if (text.size() < 3 || text[0] != '%')
        return std::nullopt;
    const std::size_t high = hex_digits.find(graphics::capital(text[1]));
    const std::size_t low = hex_digits.find(graphics::capital(text[2]));
    if (high == std::string_view::npos || low == std::string_view::npos)
        return std::nullopt;
    const auto byte = static_cast<unsigned char>(high << 4 | low);
    return has_code(byte) ? std::optional(static_cast<char>(byte)) : std::nullopt;
}

std::string code_of(unsigned char byte) {
    return {'%', hex_digits[byte >> 4], hex_digits[byte & 15]};
}

/// One to one: the spelling of each real name reads back as that name alone.
std::string spell(std::string_view utf8, std::string_view reserved) {
    std::string spelt;
    while (!utf8.empty()) {
        const auto byte = static_cast<unsigned char>(utf8.front());
        const bool reads_as_code = code_at(utf8).has_value();
        const auto character = graphics::take_character(utf8);
        if (character && byte >= ' ' && !reads_as_code && reserved.find(*character) == std::string_view::npos)
            spelt += *character;
        else
            spelt += code_of(byte);
    }
    return spelt;
}

/// The real name that a spelt one stands for.
std::string unspell(std::string_view spelt) {
    std::string utf8;
    while (!spelt.empty()) {
        const auto code = code_at(spelt);
        utf8 += code ? std::string(1, *code) : graphics::to_utf8(spelt.substr(0, 1));
        spelt.remove_prefix(code ? 3 : 1);
    }
    return utf8;
}

std::string spell_name(const Path& name) {
    return spell(name.native(), "\\:");
}

bool lies_in(const Path& path, const Path& directory) {
    return std::mismatch(directory.begin(), directory.end(), path.begin(), path.end()).first == directory.end();
}

/// C: wherever it reaches.
Drive& drive_of(const Path& path) {
    return lies_in(path, drives.front().root) ? drives.front() : drives.back();
}

std::string spell_path(const Path& path) {
    const Drive& drive = drive_of(path);
    std::string names;
    for (auto name = std::next(path.begin(), std::distance(drive.root.begin(), drive.root.end())); name != path.end();
         ++name)
        names += '\\' + spell_name(*name);
    return std::string{drive.letter, ':'} + (names.empty() ? "\\" : names);
}

/// How many characters two spellings of one name have alike, case and all.
std::ptrdiff_t alike(std::string_view a, std::string_view b) {
    const std::size_t length = std::min(a.size(), b.size());
    return std::transform_reduce(a.begin(), a.begin() + length, b.begin(), std::ptrdiff_t{0}, std::plus{},
                                 std::equal_to{});
}

bool is_folder(const Path& entry) {
    std::error_code ignored;
    return fs::is_directory(entry, ignored);
}

bool may_stand_for(const Path& entry, Entry kind) {
    switch (kind) {
    case Entry::any: return true;
    case Entry::file: return !is_folder(entry);
    case Entry::folder: return is_folder(entry);
    case Entry::own: return false;
    }
    return false;
}

/// The entry of a directory that a name stands for; a new one when there is none. Of entries that differ only by case,
/// the one of that very spelling; else, of those of the kind wanted, the folder that the user is in; else the spelling
/// nearest the name's, before its extension first, which a program rather than the user may have added.
Path find_entry(const Path& directory, std::string_view name, Entry kind) {
    Path exact = directory / unspell(name);
    std::error_code error;
    if (fs::exists(fs::symlink_status(exact, error)) || kind == Entry::own)
        return exact;
    const std::string_view stem = name.substr(0, name.rfind('.'));
    const auto rank = [&](const Path& entry) {
        const std::string spelling = spell_name(entry.filename());
        return std::tuple(!lies_in(current_drive->current, entry), -alike(spelling.substr(0, stem.size()), stem),
                          -alike(spelling, name), entry);
    };
    std::optional<Path> best;
    for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error))
        if (same_name(spell_name(entry->path().filename()), name) && may_stand_for(entry->path(), kind) &&
            (!best || rank(entry->path()) < rank(*best)))
            best = entry->path();
    return best.value_or(exact);
}

bool enter(const Path& directory) {
    if (!host::can_enter(directory))
        return false;
    current_drive = &drive_of(directory);
    current_drive->current = directory;
    return true;
}

} // namespace

bool mount() {
    std::error_code error;
    const Path home = fs::canonical(host::environment("HOME"), error);
    drives = {{{'C', error ? "/" : home}, {'Z', "/"}}};
    for (Drive& drive : drives)
        drive.current = drive.root;
    current_drive = drives.data();
    const Path current = fs::current_path(error);
    return !error && enter(current);
}

std::string from_host(std::string_view utf8) {
    return spell(utf8, {});
}

std::string from_written(std::string_view utf8) {
    std::string spelt;
    while (!utf8.empty()) {
        const auto byte = static_cast<unsigned char>(utf8.front());
        const auto character = graphics::take_character(utf8);
        spelt += character ? std::string(1, *character) : code_of(byte);
    }
    return spelt;
}

std::optional<Path> to_host(std::string_view path, Entry last) {
    const Drive* drive = path.starts_with('/') ? &drives.back() : current_drive;
    if (path.size() >= 2 && path[1] == ':' && !path.starts_with('/')) {
        drive = std::ranges::find(drives, graphics::capital(path[0]), &Drive::letter);
        path.remove_prefix(2);
    }
    if (drive == drives.end() || path.find('\0') != std::string_view::npos)
        return std::nullopt;

    Path found = path.find_first_of(separators) == 0 ? drive->root : drive->current;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(separators));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        const bool is_last = path.find_first_not_of(separators) == std::string_view::npos;
        if (name == "..") {
            if (found != drive->root) // a drive's root has no "..": it stays there, as on the PC
                found = found.parent_path();
        } else if (!name.empty() && name != ".")
            found = find_entry(found, name, is_last ? last : Entry::folder);
    }
    return found;
}

PathParts split(std::string_view path) {
    const std::size_t name_start = path.find_last_of("\\/:") + 1;
    const std::string_view file = path.substr(name_start);
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    return {std::string(path.substr(0, name_start)), std::string(file.substr(0, dot)), std::string(file.substr(dot))};
}

std::string full_path(std::string_view path, Entry last) {
    const auto found = to_host(path, last);
    return found ? spell_path(*found) : std::string(path);
}

std::string current_directory() {
    return spell_path(current_drive->current);
}

bool change_directory(std::string_view path) {
    // A drive must not be lost with the directory it remembers, which may have been on a medium since removed.
    for (Drive& drive : drives)
        if (&drive != current_drive && !host::can_enter(drive.current))
            drive.current = drive.root;
    const auto found = to_host(path, Entry::folder);
    return found && enter(*found);
}

bool is_directory(std::string_view path) {
    const auto found = to_host(path, Entry::folder);
    return found && host::can_enter(*found);
}

bool is_file(std::string_view path) {
    const auto found = to_host(path, Entry::file);
    std::error_code ignored;
    return found && (fs::is_regular_file(*found, ignored) ||
                     (fs::is_symlink(fs::symlink_status(*found, ignored)) && !fs::exists(*found, ignored)));
}

std::vector<host::DirectoryEntry> list(std::string_view directory) {
    const auto found = to_host(directory, Entry::folder);
    if (!found)
        return {};
    auto entries = host::list_directory(*found);
    std::erase_if(entries, [](const auto& entry) { return entry.name.starts_with('.'); });
    for (auto& entry : entries)
        entry.name = spell_name(entry.name);
    return entries;
}

bool holds_control(std::string_view name) {
    return std::ranges::any_of(unspell(name), [](unsigned char byte) { return byte < ' '; });
}

std::optional<std::string> read_file(std::string_view path, std::size_t most) {
    const auto found = to_host(path, Entry::file);
    return found ? host::read_file(*found, most) : std::nullopt;
}

bool replace_file(std::string_view path, std::string_view bytes) {
    const auto found = to_host(path, Entry::file);
    return found && host::replace_file(*found, bytes);
}

bool create_private_file(std::string_view path, std::string_view bytes) {
    const auto found = to_host(path, Entry::own);
    return found && host::create_private_file(*found, bytes);
}

void remove_file(std::string_view path) {
    if (const auto found = to_host(path, Entry::own))
        host::remove_file(*found);
}

std::string_view cut_name(std::string_view name, std::size_t bytes) {
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::size_t spelling = code_at(rest) ? 3 : 1;
        const std::size_t real = unspell(rest.substr(0, spelling)).size();
        if (real > bytes)
            break;
        bytes -= real;
        rest.remove_prefix(spelling);
    }
    return name.substr(0, name.size() - rest.size());
}

} // namespace pc::disk

#include "host/files.h"

#include "host/descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

constexpr int create_afresh = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
/// As many as the system follows in one path.
constexpr int max_links = 40;

/// Where a file's name leads, followed one name at a time as the system follows it: every link on the way counts, in
/// the folders as on the last name. The last name need not be there yet: writing there makes it. Nothing when the path
/// leads nowhere, through a folder that is not there or through more links than the system follows, as in a loop: it
/// would not open the file either.
std::optional<Path> behind_links(const Path& file) {
    std::error_code error;
    const Path whole = std::filesystem::absolute(file, error);
    if (error)
        return std::nullopt;
    std::vector<Path> ahead; // the names still to follow, the next one last
    const auto follow = [&ahead](const Path& path) {
        const Path names = path.relative_path();
        ahead.insert(ahead.end(), std::make_reverse_iterator(names.end()), std::make_reverse_iterator(names.begin()));
    };
    follow(whole);
    Path reached = whole.root_path();
    for (int links = 0; !ahead.empty();) {
        const Path name = std::move(ahead.back());
        ahead.pop_back();
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            reached = reached.parent_path();
            continue;
        }
        const Path next = reached / name;
        struct stat status {};
        if (::lstat(next.c_str(), &status) != 0)
            return errno == ENOENT && ahead.empty() ? std::optional(next) : std::nullopt;
        if (S_ISLNK(status.st_mode)) {
            const Path target = std::filesystem::read_symlink(next, error);
            if (++links > max_links || error || target.empty())
                return std::nullopt;
            if (target.is_absolute())
                reached = target.root_path();
            follow(target);
        } else if (ahead.empty() || S_ISDIR(status.st_mode))
            reached = next;
        else
            return std::nullopt; // a file where a folder should be
    }
    return reached;
}

void flush_directory(const Path& directory) {
    if (const Descriptor opened{::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        ::fsync(opened.number());
}

} // namespace

std::vector<DirectoryEntry> list_directory(const Path& directory) {
    std::vector<DirectoryEntry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        struct stat status {};
        if (::stat(entry->path().c_str(), &status) == 0 && (S_ISDIR(status.st_mode) || S_ISREG(status.st_mode)))
            entries.push_back(
                {entry->path().filename(), S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size)});
    }
    return entries;
}

bool can_enter(const Path& directory) {
    std::error_code ignored;
    return std::filesystem::is_directory(directory, ignored) && ::access(directory.c_str(), R_OK | X_OK) == 0;
}

std::optional<std::string> read_file(const Path& file, std::size_t most) {
    // Non-blocking, or opening a FIFO would wait for its writer. Only a plain file tells its size.
    const Descriptor opened{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (!opened || ::fstat(opened.number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > most)
        return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const auto count = ::read(opened.number(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool replace_file(const Path& file, std::string_view bytes) {
    // A link stays a link: it is the file behind it that is replaced, or made.
    const auto behind = behind_links(file);
    if (!behind)
        return false;
    const Path& target = *behind;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return false;

    const Path beside = target.parent_path() / (".vdn-" + std::to_string(::getpid()) + ".new");
    remove_file(beside);
    const Descriptor created{::open(beside.c_str(), create_afresh, 0666)};
    if (!created)
        return false;
    if (exists)
        ::fchmod(created.number(), old.st_mode & 0777);
    if (!created.write(bytes) || ::fsync(created.number()) != 0 || ::rename(beside.c_str(), target.c_str()) != 0) {
        remove_file(beside);
        return false;
    }
    flush_directory(target.parent_path());
    return true;
}

bool create_private_file(const Path& file, std::string_view bytes) {
    remove_file(file);
    const Descriptor created{::open(file.c_str(), create_afresh, 0600)};
    return created && created.write(bytes);
}

void remove_file(const Path& file) {
    ::unlink(file.c_str());
}

} // namespace host

/*
 * Gives a test a temporary home and takes it away again, with helpers that write files and make
 * the disk or the path fail. The directory, environment and limits belong to the whole process, so
 * nested scopes must end in reverse order.
 */
#include "support/home.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

Home::Home() {
    // A test may have left them naming a place that is gone.
    unsetenv("TEMP");
    unsetenv("TMP");
    std::string name = fs::temp_directory_path() / "veldoran-XXXXXX";
    root_ = fs::canonical(mkdtemp(name.data()));
    home_ = root_ / "home";
    fs::create_directory(home_);
    fs::current_path(home_);
    setenv("HOME", home_.c_str(), 1);
    setenv("VELDORAN", PROGRAM_DIR, 1);
    for (const char* port : {"VDN_COM1", "VDN_COM2", "VDN_COM3", "VDN_COM4", "VDN_LPT1", "VDN_LPT2", "VDN_LPT3"})
        unsetenv(port);
}

Home::~Home() {
    std::error_code ignored;
    // The directory is left before it is removed. Errors are dropped, as a destructor must not
    // throw.
    fs::current_path(previous_directory_, ignored);
    fs::remove_all(root_, ignored);
}

fs::path Home::own_program_directory() {
    fs::path copy = root_ / "program";
    // False when the copy is there already, so a second call keeps the changes made since the
    // first.
    if (fs::create_directory(copy))
        for (const auto& entry : fs::directory_iterator(PROGRAM_DIR))
            if (entry.is_directory() || entry.path().has_extension())
                fs::copy(entry, copy / entry.path().filename(), fs::copy_options::recursive);
    setenv("VELDORAN", copy.c_str(), 1);
    return copy;
}

void Home::configure(const std::string& name, const std::string& value) {
    const fs::path file = own_program_directory() / "VDN-US.CFG";
    std::string text = contents_of(file);
    const std::size_t line = text.find("\n" + name + " =");
    // Stops short of the CR to keep the line end. A name that the file lacks makes `replace`
    // throw.
    text.replace(line, text.find('\r', line) - line, "\n" + name + " = " + value);
    write_file(file, text);
}

std::string contents_of(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void write_file(const fs::path& file, const std::string& bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void write_sparse_file(const fs::path& file, const std::string& start, std::uintmax_t size) {
    write_file(file, start);
    fs::resize_file(file, size);
}

Garde disk_full_at(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit stays, so that the old soft one can be restored. With SIGXFSZ ignored, a
    // write beyond the limit fails instead of ending the process.
    const rlimit limit{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    return Garde([before, handler = std::signal(SIGXFSZ, SIG_IGN)] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

Garde current_directory_out_of_reach() {
    // Made and removed a step at a time, as no path reaches its end.
    static const std::string name(200, 'd');
    // 25 names of 200 characters, each with a slash, make 5025, beyond the 4096 of Linux's
    // PATH_MAX.
    constexpr int depth = 25;
    for (int level = 0; level < depth; ++level)
        if (!fs::create_directory(name) || chdir(name.c_str()) != 0)
            throw std::runtime_error("cannot go deeper");
    return Garde([] {
        for (int level = 0; level < depth && chdir("..") == 0; ++level)
            fs::remove(name);
    });
}

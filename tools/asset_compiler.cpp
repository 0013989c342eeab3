// asset_compiler KIND OUTPUT SOURCE...
// Makes one shipped file from its sources, which are read as if they were one text.

#include "tools/compilers.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <span>

namespace {

// Looked up by the KIND argument. The usage message in main repeats these keys, so a new kind must
// be added in both places.
const std::map<std::string, std::string (*)(const tools::Source&)> compilers = {
    {"catalogue", tools::compile_catalogue}, {"help", tools::compile_help},   {"icons", tools::compile_icons},
    {"picture", tools::compile_picture},     {"sound", tools::compile_sound}, {"text", tools::compile_text},
};

tools::Source read_files(std::span<const std::string> names) {
    tools::Source source;
    for (const std::string& name : names) {
        std::ifstream file(name);
        const tools::Source lines = tools::read_source(file, name);
        // A file that did not open has its fail bit set but not its end-of-file bit, so it is
        // caught here too.
        if (!file.eof())
            throw std::runtime_error(name + ": cannot be read");
        source.insert(source.end(), lines.begin(), lines.end());
    }
    return source;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    // A bare file name has an empty parent path; absolute() gives it a real directory.
    create_directories(absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed here because the destructor would drop a late write error silently.
    if (!(file << bytes).flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace

int main(int argc, char* argv[]) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2 || !compilers.contains(arguments[0]))
        throw std::runtime_error("usage: asset_compiler catalogue|help|icons|picture|sound|text OUTPUT SOURCE...");
    // Compilation ends before the output is opened, so a bad source leaves an earlier output as it
    // was.
    write_file(arguments[1], compilers.at(arguments[0])(read_files(std::span(arguments).subspan(2))));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

#pragma once

#include "platform/guard.h"

#include <filesystem>
#include <string>
#include <sys/resource.h>

/// A fresh home directory, which is also the current one, for as long as this lives. The program directory is the
/// built one until `own_program_directory` is called.
class Home {
public:
    Home();
    Home(const Home&) = delete;
    ~Home();

    const std::filesystem::path& path() const { return home_; }

    /// Makes the program directory a private copy, whose files a test may change, and returns it.
    std::filesystem::path own_program_directory();
    /// Changes one value of the configuration file.
    void configure(const std::string& name, const std::string& value);

private:
    std::filesystem::path root_;
    std::filesystem::path home_;
    std::filesystem::path previous_directory_ = std::filesystem::current_path();
};

/// Empty when there is no such file.
std::string contents_of(const std::filesystem::path& file);
/// Creates the folders on the way.
void write_file(const std::filesystem::path& file, const std::string& bytes);
/// The same, of `size` bytes: those after `start` are a hole, which takes no room on the disk.
void write_sparse_file(const std::filesystem::path& file, const std::string& start, std::uintmax_t size);
/// No file can grow beyond that size in this scope.
Garde disk_full_at(rlim_t bytes);
/// In this scope the current directory is one whose path is longer than any that the machine opens.
Garde current_directory_out_of_reach();

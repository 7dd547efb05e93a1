/// A folder of a test's own, removed with everything in it when the test is over.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zv {

class TempFolder {
public:
    // `mkdtemp` overwrites the six X's inside `path_` itself, so from here on the member holds the
    // name of the folder that exists.
    TempFolder() : path_(std::filesystem::temp_directory_path() / "zorvane-XXXXXX") {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot make " + path_);
    }
    // A copy would remove the same folder a second time, perhaps while the first owner still used
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code `remove_all` reports failure without a `filesystem_error`, which must
        // not escape a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string{name}; }

    // The name may contain subfolders, which are made first. An existing file is replaced.
    void write(std::string_view name, std::string_view contents) const {
        std::filesystem::create_directories(std::filesystem::path{*this / name}.parent_path());
        std::ofstream{*this / name, std::ios::binary} << contents;
    }

private:
    std::string path_;
};

} // namespace zv

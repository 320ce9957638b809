/*
 * Gives a test its own folder for as long as the object lives: the constructor makes it, path()
 * and operator/ hand out locations in it, and the destructor deletes it.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        for (int i = 0; i < 100; ++i) {
            path_ = base / ("islemine-test-" + std::to_string(rd()) + std::to_string(i));
            std::error_code ec;
            // False means the name is already taken or the call failed, so the loop tries another
            // name; a folder that already exists is never adopted.
            if (std::filesystem::create_directory(path_, ec)) return;
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support

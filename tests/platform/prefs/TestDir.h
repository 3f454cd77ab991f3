/*
 * Gives preference tests a private folder that lives as long as its TestDir object, with helpers
 * to build paths in it and to read and write whole files byte for byte.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder per test under the system temp folder, removed afterwards.
class TestDir {
  public:
    explicit TestDir(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        static int counter = 0;
        // The process id separates test programs running side by side; the counter separates
        // folders within one.
        path_ = base /
                ("pairhop-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Clears leftovers of an earlier run that had the same process id.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestDir() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

  private:
    std::filesystem::path path_;
};

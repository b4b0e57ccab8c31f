#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace trinca {

// Debug trace lines for developers: never shown to the user. Lines go to a file in the data
// folder and, when asked, to standard error. The file never grows much past kRotateBytes: the
// line that would cross it first moves the file to "<name>.1", replacing the older one.
class DeveloperLog {
  public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    // Longer lines are cut there, with their length said.
    static constexpr std::size_t kMaxLineBytes = 16 * 1024;

    DeveloperLog() = default;
    DeveloperLog(const std::filesystem::path& file, bool echoToStderr);

    void write(std::string_view line);
    void setEcho(bool echo) { echo_ = echo; }

    // Where the file is moved when it is full.
    static std::filesystem::path oldFile(const std::filesystem::path& file);

  private:
    void rotate();

    std::filesystem::path path_;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
    bool echo_ = false;
};

} // namespace trinca

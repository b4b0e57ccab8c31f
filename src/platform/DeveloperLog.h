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
//
// Lines are kept in memory and written with one call at flush(): the application flushes at the
// end of each user action, so that a search keystroke's trace costs one write instead of one a
// line. The echo to standard error is still line by line, as it happens.
class DeveloperLog {
  public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    // Longer lines are cut there, with their length said.
    static constexpr std::size_t kMaxLineBytes = 16 * 1024;
    // Held lines past this size are written at once, so one long action holds little memory.
    static constexpr std::size_t kHoldBytes = 64 * 1024;

    DeveloperLog() = default;
    DeveloperLog(const std::filesystem::path& file, bool echoToStderr);
    DeveloperLog(DeveloperLog&&) = default;
    DeveloperLog& operator=(DeveloperLog&&) = default;
    ~DeveloperLog() { flush(); }

    void write(std::string_view line);
    // Writes the held lines to the file; anything that reads the file calls it first.
    void flush();
    void setEcho(bool echo) { echo_ = echo; }
    // Opens the file again by its name, after its folder was removed and made again: the lines
    // from now on go to a new file there.
    void reopen();

    // Where the file is moved when it is full.
    static std::filesystem::path oldFile(const std::filesystem::path& file);

  private:
    void rotate();

    std::filesystem::path path_;
    std::ofstream file_;
    std::string held_;
    std::uintmax_t size_ = 0;
    bool echo_ = false;
};

} // namespace trinca

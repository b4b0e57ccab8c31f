#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace trinca {

// Debug trace lines for developers: never shown to the user. Lines go to a file in the data
// folder and, when asked, to standard error.
class DeveloperLog {
  public:
    DeveloperLog() = default;
    DeveloperLog(const std::filesystem::path& file, bool echoToStderr);

    void write(std::string_view line);
    void setEcho(bool echo) { echo_ = echo; }

  private:
    std::ofstream file_;
    bool echo_ = false;
};

} // namespace trinca

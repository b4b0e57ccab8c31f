#include "platform/DeveloperLog.h"

#include <iostream>

namespace trinca {

DeveloperLog::DeveloperLog(const std::filesystem::path& file, bool echoToStderr)
    : file_(file, std::ios::app), echo_(echoToStderr) {}

void DeveloperLog::write(std::string_view line) {
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
    if (echo_)
        std::cerr << line << '\n';
}

} // namespace trinca

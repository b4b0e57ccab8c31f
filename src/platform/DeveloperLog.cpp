#include "platform/DeveloperLog.h"

#include <cstdio>
#include <iostream>

namespace trinca {

namespace {

// The line cut at a whole UTF-8 character, with what was left out said.
std::string shortened(std::string_view line) {
    std::size_t end = DeveloperLog::kMaxLineBytes;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return std::string(line.substr(0, end)) + "… (" + std::to_string(line.size()) + " bytes)";
}

} // namespace

DeveloperLog::DeveloperLog(const std::filesystem::path& file, bool echoToStderr)
    : path_(file), file_(file, std::ios::app), echo_(echoToStderr) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    size_ = ec ? 0 : size;
}

std::filesystem::path DeveloperLog::oldFile(const std::filesystem::path& file) {
    return file.string() + ".1";
}

void DeveloperLog::rotate() {
    file_.close();
    // A log that cannot be moved starts again empty rather than growing without end.
    const bool moved = std::rename(path_.c_str(), oldFile(path_).c_str()) == 0;
    file_.open(path_, moved ? std::ios::app : std::ios::trunc);
    size_ = 0;
}

void DeveloperLog::write(std::string_view line) {
    std::string cut;
    if (line.size() > kMaxLineBytes) {
        cut = shortened(line);
        line = cut;
    }
    if (file_.is_open()) {
        if (size_ > 0 && size_ + line.size() + 1 > kRotateBytes)
            rotate();
        file_ << line << '\n';
        file_.flush();
        size_ += line.size() + 1;
    }
    if (echo_)
        std::cerr << line << '\n';
}

} // namespace trinca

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
    flush(); // the held lines belong to the file being moved
    file_.close();
    // A log that cannot be moved starts again empty rather than growing without end.
    const bool moved = std::rename(path_.c_str(), oldFile(path_).c_str()) == 0;
    file_.open(path_, moved ? std::ios::app : std::ios::trunc);
    size_ = 0;
}

void DeveloperLog::reopen() {
    if (path_.empty())
        return;
    flush(); // the lines so far went to the removed file; nothing brings them back
    file_.close();
    file_.clear();
    file_.open(path_, std::ios::app);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
}

void DeveloperLog::flush() {
    if (held_.empty() || !file_.is_open())
        return;
    file_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
    file_.flush();
    held_.clear();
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
        held_.append(line);
        held_ += '\n';
        size_ += line.size() + 1;
        if (held_.size() > kHoldBytes)
            flush();
    }
    if (echo_)
        std::cerr << line << '\n';
}

} // namespace trinca

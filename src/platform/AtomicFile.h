#pragma once

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trinca {

// Replaces the file's content so that a reader, or the file after a crash or power cut, holds
// either the old content or the new one, never a mix. An existing file keeps its permission
// bits. Throws std::system_error naming the path when the content could not be written; the old
// file is then left as it was and no temporary file remains. The one exception is a failure to
// sync the folder after the new file is in place: it still throws, because the replacement may
// not survive a power cut, but readers already see the new content.
void writeFileAtomic(const std::filesystem::path& target, std::string_view bytes);

// The same replacement, written piece by piece: nothing is in place until commit() returns, and
// an object destroyed before that removes its temporary file and leaves the old file as it was.
// Errors throw std::system_error as writeFileAtomic's do.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::string_view bytes);
    void commit();

  private:
    std::filesystem::path target_;
    int fd_ = -1;
    std::string temp_;
};

// Removes the temporary files that writeFileAtomic left in `folder` (not below it) when the
// process was killed mid-write, once they are older than `age`: a younger one may belong to
// another instance writing right now. Each removal is logged.
void removeStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds age,
                            const std::function<void(std::string_view)>& log);

// Why a file could not be written, in Spanish for the user: from the system's error number, or
// from what a write threw.
std::string diskWriteReason(int err);
std::string writeFailureReason(const std::exception& e);

// The file's bytes exactly as stored, or nothing when it is missing, is a folder or cannot be
// read.
std::optional<std::string> readWholeFile(const std::filesystem::path& p);

} // namespace trinca

/*
 * Puts off opening the history until a call needs it, and keeps its files recoverable until then.
 * The constructor holds read descriptors on the file and its write-ahead log, whose bytes stay
 * readable after the names are removed. Calls go through history(), which closes the descriptors
 * and then runs the opener. If the folder is made again before that, folderRemade() writes the
 * held bytes to new files; afterwards it leaves the work to the opened history.
 */
#include "platform/HistoryOnFirstUse.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace trinca {

namespace {

// The companion whose bytes matter besides the file: committed changes not yet folded back.
constexpr const char* kSuffixes[2] = {"", "-wal"};

// A regular file only: a FIFO or a device put there is nothing to keep.
int openForReading(const std::string& path) {
    // O_NONBLOCK keeps a FIFO without a writer from blocking the open; the fstat() below then
    // turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string readAll(int fd) {
    std::string bytes;
    char buf[1 << 16];
    // Reading at explicit offsets always starts from byte 0, whatever the descriptor's own
    // position.
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buf, sizeof buf, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(std::string("history: cannot read the removed file: ") +
                                     std::strerror(errno));
        if (got == 0)
            return bytes;
        bytes.append(buf, static_cast<std::size_t>(got));
        at += got;
    }
}

} // namespace

HistoryOnFirstUse::HistoryOnFirstUse(std::filesystem::path file, Open open)
    : file_(std::move(file)), open_(std::move(open)) {
    hold();
}

HistoryOnFirstUse::~HistoryOnFirstUse() {
    release();
}

void HistoryOnFirstUse::hold() {
    // A file that is absent leaves -1 in its slot, which the other methods skip.
    for (std::size_t i = 0; i < held_.size(); ++i)
        held_[i] = openForReading(file_.string() + kSuffixes[i]);
}

// Each slot goes back to -1 as it is closed, so a second call, such as the destructor's, closes
// nothing twice.
void HistoryOnFirstUse::release() const {
    for (int& fd : held_)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
}

History& HistoryOnFirstUse::history() const {
    if (!history_) {
        // Before SQLite opens the file: closing these later would drop its locks.
        release();
        // If the opener throws, history_ stays empty and the next call tries again.
        history_ = open_();
    }
    return *history_;
}

void HistoryOnFirstUse::folderRemade() {
    if (history_) {
        history_->folderRemade();
        return;
    }
    std::error_code ec;
    // Without a held main file there is nothing to put back, and a file already there must not be
    // overwritten.
    if (held_[0] < 0 || std::filesystem::exists(file_, ec))
        return;
    // The log first: a file back without it would lose the changes it holds.
    for (int i : {1, 0})
        if (held_[i] >= 0)
            writeFileAtomic(file_.string() + kSuffixes[i], readAll(held_[i]));
    // The old descriptors still point at the removed files; holding the new ones lets a further
    // removal be undone as well.
    release();
    hold();
}

std::int64_t HistoryOnFirstUse::add(const HistoryEntry& entry, const PdfSealer& seal) {
    return history().add(entry, seal);
}

void HistoryOnFirstUse::markFiles(std::int64_t id, const std::string& failure) {
    history().markFiles(id, failure);
}

bool HistoryOnFirstUse::updateRecord(std::int64_t id, const PrintRecord& record,
                                     const std::string& summary, const PdfSealer& seal) {
    return history().updateRecord(id, record, summary, seal);
}

std::string HistoryOnFirstUse::notKeptReason() const {
    // Even this question opens the history, since the answer comes from whichever one the opener
    // gave.
    return history().notKeptReason();
}

std::vector<HistoryEntry> HistoryOnFirstUse::list() {
    return history().list();
}

std::optional<HistoryEntry> HistoryOnFirstUse::find(std::int64_t id) {
    return history().find(id);
}

bool HistoryOnFirstUse::remove(std::int64_t id) {
    return history().remove(id);
}

std::vector<HistoryEntry> HistoryOnFirstUse::chain() {
    return history().chain();
}

ChainStart HistoryOnFirstUse::chainStart() {
    return history().chainStart();
}

} // namespace trinca

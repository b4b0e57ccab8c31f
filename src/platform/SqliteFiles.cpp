#include "platform/SqliteFiles.h"

#include "platform/LocalTime.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace trinca::sqlitefiles {

namespace {

// SQLite files left beside a database while a transaction is open or in WAL mode. A hot journal
// left behind next to a fresh store would be rolled back into it.
constexpr std::array<const char*, 3> kCompanions = {"-journal", "-wal", "-shm"};

// A log past this size is folded back into the database when the store opens. Each action adds
// a few pages, so this is some hundreds of actions; reading it back at opening takes well under
// a millisecond.
constexpr std::uintmax_t kFoldLogAt = 1024 * 1024;

// The size of a log's header: a log that holds it was written, and flushed, by an earlier run.
constexpr off_t kLogHeader = 32;

sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs lastingLogVfs;

// SQLite flushes the folder after the first flush of every file it opens as new, whether or not
// the file was there: for a log that an earlier run created and flushed, that second flush
// guards nothing.
int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if ((flags & SQLITE_OPEN_WAL) && name) {
        struct stat st {};
        if (::stat(name, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= kLogHeader) {
            const int rc =
                systemVfs->xOpen(systemVfs, name, file, flags & ~SQLITE_OPEN_CREATE, outFlags);
            if (rc == SQLITE_OK)
                return rc;
        }
    }
    return systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
}

bool pathExists(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// Never replaces anything already there, not even an earlier damaged file moved aside in the
// same second.
int renameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Other errors than "this file system or kernel lacks the flag" are final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    if (pathExists(to))
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

// The log's running checksum (SQLite's file format): pairs of 32-bit words in the byte order the
// log's magic number names.
struct LogChecksum {
    bool bigEndianWords;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    void add(const unsigned char* p, std::size_t n) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::uint32_t x0, x1;
            if (bigEndianWords) {
                x0 = bigEndian(p + i);
                x1 = bigEndian(p + i + 4);
            } else {
                x0 = std::uint32_t(p[i]) | std::uint32_t(p[i + 1]) << 8 |
                     std::uint32_t(p[i + 2]) << 16 | std::uint32_t(p[i + 3]) << 24;
                x1 = std::uint32_t(p[i + 4]) | std::uint32_t(p[i + 5]) << 8 |
                     std::uint32_t(p[i + 6]) << 16 | std::uint32_t(p[i + 7]) << 24;
            }
            s1 += x0 + s2;
            s2 += x1 + s1;
        }
    }
    bool matches(const unsigned char* p) const {
        return bigEndian(p) == s1 && bigEndian(p + 4) == s2;
    }
};

bool readAt(sqlite3_file* f, std::vector<unsigned char>& buf, std::size_t n, sqlite3_int64 at) {
    buf.resize(n);
    return f->pMethods->xRead(f, buf.data(), int(n), at) == SQLITE_OK;
}

// Read through SQLite's own handles of the files: a descriptor of our own, closed, would drop
// the locks SQLite holds on them.
bool logIsFoldedBack(sqlite3* db) {
    sqlite3_file* main = nullptr;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &main) != SQLITE_OK ||
        sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
        !main || !main->pMethods || !log || !log->pMethods)
        return false;
    sqlite3_int64 logSize = 0, mainSize = 0;
    if (log->pMethods->xFileSize(log, &logSize) != SQLITE_OK ||
        main->pMethods->xFileSize(main, &mainSize) != SQLITE_OK)
        return false;
    std::vector<unsigned char> header, frame, page;
    if (logSize < kLogHeader || !readAt(log, header, kLogHeader, 0))
        return false;
    const std::uint32_t magic = bigEndian(header.data());
    const std::uint32_t pageSize = bigEndian(header.data() + 8);
    if ((magic & ~1u) != 0x377f0682 || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0)
        return false;
    LogChecksum sum{(magic & 1) != 0};
    sum.add(header.data(), 24);
    if (!sum.matches(header.data() + 24))
        return false;
    // The frames SQLite would read back: its salts, each checksum right, up to the last commit.
    constexpr std::size_t kFrameHeader = 24;
    const std::size_t frameSize = kFrameHeader + pageSize;
    std::vector<std::pair<std::uint32_t, sqlite3_int64>> frames; // page number, offset
    std::size_t committed = 0;
    std::uint32_t pages = 0;
    for (sqlite3_int64 at = kLogHeader; at + sqlite3_int64(frameSize) <= logSize;
         at += sqlite3_int64(frameSize)) {
        if (!readAt(log, frame, frameSize, at) ||
            std::memcmp(frame.data() + 8, header.data() + 16, 8) != 0)
            break;
        sum.add(frame.data(), 8);
        sum.add(frame.data() + kFrameHeader, pageSize);
        if (!sum.matches(frame.data() + 16))
            break;
        frames.emplace_back(bigEndian(frame.data()), at);
        if (const std::uint32_t size = bigEndian(frame.data() + 4); size != 0) {
            committed = frames.size();
            pages = size;
        }
    }
    if (pages == 0 || mainSize != sqlite3_int64(pages) * pageSize)
        return false;
    // The newest committed frame of each page, against that page of the database file.
    frames.resize(committed);
    for (std::size_t i = committed; i-- > 0;) {
        // Copies, not a structured binding: clang 14 cannot capture a binding in a lambda.
        const auto number = frames[i].first;
        const auto at = frames[i].second;
        const bool newer = std::any_of(frames.begin() + std::ptrdiff_t(i) + 1, frames.end(),
                                       [number](const auto& f) { return f.first == number; });
        if (newer || number == 0 || number > pages)
            continue;
        if (!readAt(log, frame, frameSize, at) ||
            !readAt(main, page, pageSize, sqlite3_int64(number - 1) * pageSize) ||
            std::memcmp(frame.data() + kFrameHeader, page.data(), pageSize) != 0)
            return false;
    }
    return true;
}

} // namespace

int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    out.clear();
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(stmt, 0))
            out.assign(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

const char* vfsName() {
    static const char* const name = [] {
        // Before SQLite sets itself up (a no-op after): each page's memory is taken as the page
        // is read, not twenty pages' worth per connection laid out at once.
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        systemVfs = sqlite3_vfs_find(nullptr);
        lastingLogVfs = *systemVfs;
        lastingLogVfs.zName = "trinca";
        lastingLogVfs.pNext = nullptr;
        lastingLogVfs.xOpen = openFile;
        sqlite3_vfs_register(&lastingLogVfs, 0);
        return lastingLogVfs.zName;
    }();
    return name;
}

std::string notARegularFile(const std::filesystem::path& file) {
    const std::string base = file.string();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        struct stat st {};
        if (::stat((base + suffix).c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return base + suffix + " is not a regular file";
    }
    return {};
}

// Anything that is not a regular file is refused before this; should one take its place
// meanwhile, O_NONBLOCK keeps a FIFO from holding the open for ever.
bool hasForeignHeader(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    static constexpr char kMagic[] = "SQLite format 3"; // with its terminating NUL: 16 bytes
    char head[sizeof kMagic] = {};
    struct stat st {};
    bool foreign = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        ssize_t got;
        do {
            got = ::pread(fd, head, sizeof head, 0);
        } while (got < 0 && errno == EINTR);
        foreign = got >= 0 && (static_cast<std::size_t>(got) < sizeof head ||
                               std::memcmp(head, kMagic, sizeof head) != 0);
    }
    ::close(fd);
    return foreign;
}

void moveAside(const std::filesystem::path& file, const std::string& reason, const char* what,
               const LogSink& log) {
    const std::string original = file.string();
    const std::string stem = original + ".damaged-" + utcStamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string dest = n == 0 ? stem : stem + "-" + std::to_string(n);
        bool taken = pathExists(dest);
        for (const char* suffix : kCompanions)
            taken = taken || pathExists(dest + suffix);
        if (taken)
            continue;

        // Companions first: should moving the database fail, it stays damaged where it is and
        // is found again next time, whereas a database moved without its hot journal would
        // leave that journal to be rolled into the fresh store.
        std::vector<std::string> suffixes(kCompanions.begin(), kCompanions.end());
        suffixes.emplace_back();
        std::string companionsMoved;
        bool raced = false;
        for (const std::string& suffix : suffixes) {
            const std::string from = original + suffix;
            if (!pathExists(from))
                continue;
            const int err = renameNoReplace(from, dest + suffix);
            if (err == EEXIST) {
                raced = true;
                break;
            }
            if (err != 0)
                throw std::runtime_error(std::string("cannot move the damaged ") + what + " file " +
                                         from + " aside: " + std::strerror(err));
            if (!suffix.empty())
                companionsMoved += (companionsMoved.empty() ? " with its " : ", ") + suffix;
        }
        if (!raced) {
            if (log)
                log(std::string(what) + ": " + original + " is damaged (" + reason +
                    "); moved it to " + dest + companionsMoved + " and starting afresh");
            return;
        }
    }
    throw std::runtime_error(std::string("cannot find a free name to move the damaged ") + what +
                             " file " + original + " aside");
}

bool hasLog(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat((file.string() + "-wal").c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size >= kLogHeader;
}

// WAL rather than a rollback journal: with FULL, a commit is one flush of the log, where a
// rollback journal takes four (journal twice, database, folder) and a file made and deleted each
// time. A log deleted when the store closes would be made again by the next run's first commit,
// which then flushes the log's header and the folder as well; one folded back into the database
// starts afresh at the next commit, with its header flushed. Both happen here, at opening,
// rather than in the user's first action (measured with the flush-count tests).
int useLastingLog(sqlite3* db, const std::filesystem::path& file, bool logExisted, const char* what,
                  const LogSink& log) {
    std::string mode;
    int rc = queryText(db, "PRAGMA journal_mode=WAL", mode);
    if (isDamage(rc))
        return rc;
    if (rc != SQLITE_OK || (mode != "wal" && mode != "memory")) {
        if (log)
            log(std::string(what) + ": " + file.string() + " stays in journal mode " +
                (rc == SQLITE_OK ? mode : std::string(sqlite3_errmsg(db))));
        return SQLITE_OK;
    }
    if (mode != "wal")
        return SQLITE_OK;
    int persist = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    // SQLite folds the log back itself only past 4096 pages, which no run reaches in practice.
    // The call the pragma makes, without a statement to parse at every opening.
    sqlite3_wal_autocheckpoint(db, 4096);

    bool fresh = !logExisted;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file.string() + "-wal", ec);
    // Another instance reading or writing now makes this wait for the busy timeout at most, and
    // leaves the log as it is.
    if (!ec && size > kFoldLogAt &&
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
            SQLITE_OK)
        fresh = true;
    if (fresh) {
        // One commit that changes nothing: the log's header, and the folder, are flushed now.
        std::string version;
        rc = queryText(db, "PRAGMA user_version", version);
        if (isDamage(rc))
            return rc;
        if (rc == SQLITE_OK && !version.empty())
            rc = sqlite3_exec(db, ("PRAGMA user_version=" + version).c_str(), nullptr, nullptr,
                              nullptr);
        if (isDamage(rc))
            return rc;
        // A read-only file or a full disk: the first action finds that out and reports it.
    }
    return SQLITE_OK;
}

void closeWithoutRefolding(sqlite3* db) {
    if (db && logIsFoldedBack(db))
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

} // namespace trinca::sqlitefiles

#include "platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace trinca {
namespace {

[[noreturn]] void throwErrno(int err, const std::string& what, const std::filesystem::path& p) {
    throw std::system_error(err, std::generic_category(), what + " " + p.string());
}

constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kSuffixLength = 6;

bool isTemporaryName(std::string_view name) {
    if (name.size() <= kSuffixLength + kTempMark.size())
        return false;
    const std::size_t mark = name.size() - kSuffixLength - kTempMark.size();
    if (name.substr(mark, kTempMark.size()) != kTempMark)
        return false;
    return name.substr(name.size() - kSuffixLength).find_first_not_of(kChars) ==
           std::string_view::npos;
}

std::string randomSuffix() {
    thread_local std::mt19937_64 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kChars)) - 2);
    std::string s(kSuffixLength, '0');
    for (char& c : s)
        c = kChars[pick(gen)];
    return s;
}

// mkstemp would create the file with mode 0600 whatever the umask; opening with O_EXCL and 0666
// gives a new file the same permissions any other program would give it.
void createTemp(const std::filesystem::path& target, int& fd, std::string& path) {
    const std::string prefix = target.string() + std::string(kTempMark);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix + randomSuffix();
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            path = std::move(name);
            return;
        }
        if (errno != EEXIST && errno != EINTR)
            throwErrno(errno, "cannot create a temporary file beside", target);
    }
    throwErrno(EEXIST, "cannot find a free temporary file name beside", target);
}

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& target) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwErrno(errno, "cannot write", target);
        }
        if (n == 0)
            throwErrno(EIO, "cannot write", target);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

int fsyncRetrying(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    createTemp(target_, fd_, temp_);
    // rename() gives the target the temporary file's inode, so carry over the permissions a
    // user may have set on the old file. Failing to do so is not worth losing the write.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd_, old.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0)
        throwErrno(EBADF, "cannot write", target_);
    writeAll(fd_, bytes, target_);
}

void AtomicFileWriter::commit() {
    if (fd_ < 0)
        throwErrno(EBADF, "cannot write", target_);
    if (fsyncRetrying(fd_) != 0)
        throwErrno(errno, "cannot flush to disk", target_);
    const int fd = fd_;
    fd_ = -1;
    // Linux closes the descriptor even when close() reports EINTR; the data is already synced.
    if (::close(fd) != 0 && errno != EINTR)
        throwErrno(errno, "cannot write", target_);

    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        throwErrno(errno, "cannot replace", target_);
    temp_.clear();

    // The rename lives in the folder's entry table: until that is synced a power cut can bring
    // the old file back.
    std::filesystem::path folder = target_.parent_path();
    if (folder.empty())
        folder = ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        throwErrno(errno, "written but cannot open the folder to flush it:", target_);
    const int rc = fsyncRetrying(dirFd);
    const int err = errno;
    ::close(dirFd);
    // Some file systems cannot sync a folder at all and say so with EINVAL.
    if (rc != 0 && err != EINVAL)
        throwErrno(err, "written but cannot flush the folder of", target_);
}

void writeFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFileWriter file(target);
    file.write(bytes);
    file.commit();
}

std::optional<std::string> readWholeFile(const std::filesystem::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    std::string out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        out.reserve(static_cast<std::size_t>(st.st_size));
    // Read to end of file rather than trusting st_size: files under /proc report 0, and the
    // file may grow while being read.
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

std::string diskWriteReason(int err) {
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "no se puede escribir en la carpeta de datos";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "el disco está lleno";
    case ENOENT:
    case ENOTDIR:
        return "la carpeta de datos no existe";
    default:
        return "error al escribir en el disco";
    }
}

std::string writeFailureReason(const std::exception& e) {
    const auto* s = dynamic_cast<const std::system_error*>(&e);
    return diskWriteReason(s && s->code().category() == std::generic_category() ? s->code().value()
                                                                                : EIO);
}

void removeStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds age,
                            const std::function<void(std::string_view)>& log) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code fileEc;
        // A link or a folder of that name was not written by us.
        if (!isTemporaryName(name) || !it->is_regular_file(fileEc) || it->is_symlink(fileEc))
            continue;
        const auto written = std::filesystem::last_write_time(it->path(), fileEc);
        if (fileEc || now - written < age)
            continue;
        if (std::filesystem::remove(it->path(), fileEc))
            log("Borrado el fichero temporal abandonado " + it->path().string());
        else if (fileEc)
            log("No se pudo borrar el fichero temporal " + it->path().string() + ": " +
                fileEc.message());
    }
}

} // namespace trinca

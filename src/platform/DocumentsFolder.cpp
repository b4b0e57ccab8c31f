#include "platform/DocumentsFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace trinca {

namespace {

// Closes the descriptor on every way out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

int openRetrying(int dir, const char* name, int flags) {
    int fd;
    do {
        fd = ::openat(dir, name, flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The regular file at `relative` below `root`, opened one component at a time without
// following a link anywhere below the folder, or -1. A name that leaves the folder ("..", an
// absolute path), a link, a FIFO or a device is refused: the folder is the application's
// documents and nothing else.
int openDocument(const std::filesystem::path& root, const std::string& relative) {
    if (relative.empty() || relative.front() == '/')
        return -1;
    Fd dir{openRetrying(AT_FDCWD, root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0)
        return -1;
    std::string_view rest = relative;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string part(rest.substr(0, slash));
        if (part.empty() || part == "." || part == "..")
            return -1;
        if (slash == std::string_view::npos) {
            // O_NONBLOCK: a FIFO put in the folder must not hold the open for ever.
            Fd file{openRetrying(dir.fd, part.c_str(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
            struct stat st {};
            if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
                return -1;
            return std::exchange(file.fd, -1);
        }
        Fd next{
            openRetrying(dir.fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (next.fd < 0)
            return -1;
        std::swap(dir.fd, next.fd);
        rest.remove_prefix(slash + 1);
    }
}

} // namespace

std::optional<std::string> DirectoryDocumentsFolder::readAll(const std::string& relative) const {
    Fd file{openDocument(root_, relative)};
    if (file.fd < 0)
        return std::nullopt;
    std::string bytes;
    char buf[65536];
    while (true) {
        const ssize_t got = ::read(file.fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buf, static_cast<std::size_t>(got));
    }
}

bool DirectoryDocumentsFolder::exists(const std::string& relative) const {
    Fd file{openDocument(root_, relative)};
    return file.fd >= 0;
}

} // namespace trinca

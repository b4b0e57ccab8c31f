// Start-up to the first image a program pushes to an X server, which is what a user sees: a
// private Xvfb with a black root window, and the benchmark watching a few points of the screen
// until one turns from black. Each program is a fresh process on the xcb platform, ended once
// its image is seen; runs alternate. Any program can be timed so, other calculators too.
#include "FirstImageOnX.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace trinca::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            int keepFd = -1) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& x : extraEnv)
            replaced |= entry.substr(0, entry.find('=') + 1) == x.substr(0, x.find('=') + 1);
        if (!replaced)
            envStrings.push_back(entry);
    }
    std::vector<char*> env;
    for (std::string& e : envStrings)
        env.push_back(e.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    if (keepFd < 0)
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &files, nullptr, args.data(), env.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Whether any of the points is no longer black. The window may be placed anywhere, so the
// points cover a grid finer than a phone-sized window.
bool anyLit(xcb_connection_t* c, xcb_window_t root) {
    std::vector<xcb_get_image_cookie_t> cookies;
    for (int x = 100; x < kWidth; x += 200)
        for (int y = 100; y < kHeight; y += 200)
            cookies.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x),
                                            int16_t(y), 1, 1, ~0u));
    bool lit = false;
    for (auto cookie : cookies) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(c, cookie, nullptr);
        if (!reply)
            continue;
        const uint8_t* data = xcb_get_image_data(reply);
        const int n = xcb_get_image_data_length(reply);
        for (int i = 0; i < n && i < 3; ++i)
            lit |= data[i] != 0;
        std::free(reply);
    }
    return lit;
}

} // namespace

XServer::XServer() {
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::vector<std::string> argv = {
        "/usr/bin/Xvfb",
        "-displayfd",
        std::to_string(fds[1]),
        "-screen",
        "0",
        std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24",
        "-br",
        "-nolisten",
        "tcp"};
    pid_ = spawn(argv, {}, fds[1]);
    ::close(fds[1]);
    char buf[16] = {};
    std::string number;
    ssize_t got;
    while ((got = ::read(fds[0], buf, sizeof buf)) > 0)
        for (ssize_t i = 0; i < got && buf[i] != '\n'; ++i)
            number += buf[i];
    ::close(fds[0]);
    if (pid_ < 0 || number.empty())
        return;
    display_ = ":" + number;
    connection_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XServer::~XServer() {
    if (connection_)
        xcb_disconnect(connection_);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

double XServer::firstImage(const std::vector<std::string>& argv) {
    if (!connection_)
        return -1;
    // The last program's window is gone before the next one starts.
    for (int i = 0; i < 200 && anyLit(connection_, root_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid =
        spawn(argv, {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "TRINCA_STAY_OPEN=1"});
    if (pid < 0)
        return -1;
    double result = -1;
    while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(20)) {
        if (anyLit(connection_, root_)) {
            result =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            break;
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return -1; // ended without an image
        // A look every half millisecond: looking without a pause kept the server busy
        // answering it, on the same two cores as the program it was waiting for.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return result;
}

} // namespace trinca::bench

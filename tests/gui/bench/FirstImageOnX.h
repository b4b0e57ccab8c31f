#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct xcb_connection_t;

namespace trinca::bench {

// A private X server (Xvfb) for the start-up benchmark; usable() is false when none starts.
class XServer {
  public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool usable() const { return connection_ != nullptr; }
    // Milliseconds from starting the program to its first image on the screen; -1 when it
    // ends or shows nothing within 20 s. The program is ended once its image is seen.
    double firstImage(const std::vector<std::string>& argv);

  private:
    pid_t pid_ = -1;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
};

} // namespace trinca::bench

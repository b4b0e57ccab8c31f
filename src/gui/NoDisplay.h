#pragma once

namespace trinca {

// Qt ends the program (abort, status 134) when its platform finds no display, with advice that
// does not help here. While the QApplication is being made, Qt's messages are held back: when it
// fails, the user reads in Spanish what to do instead and the program ends with status 1; when
// it succeeds, the held messages go on to `next` (or Qt's own output) as they would have.
class NoDisplayGuard {
  public:
    NoDisplayGuard();
    ~NoDisplayGuard(); // releases the held messages
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

} // namespace trinca

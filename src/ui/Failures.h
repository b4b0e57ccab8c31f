#pragma once

#include <stdexcept>
#include <string>

namespace trinca {

// A failure inside one of the application's own handlers: the dispatcher logs it and the handler
// stops where it was; what it stored before stays stored.
struct HandlerFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something a user could not do on the screen as it is (no such element, a hidden button). The
// script runner reports it; a front end never produces it.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace trinca

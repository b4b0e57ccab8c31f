#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trinca {

// What one method keeps for the whole run. Each method's unit (calculators/methods) gives it a
// type of its own; the session only holds it by the method's place in the registry.
struct MethodState {
    MethodState() = default;
    MethodState(const MethodState&) = default;
    MethodState& operator=(const MethodState&) = default;
    virtual ~MethodState() = default;
};

// Class-wide values that live for one run: a restart is a new Session.
struct Session {
    std::optional<std::string> pantalla; // method code of AmarresMenu; unset at start
    // The history entry the next report screen shows instead of the last print, if any.
    std::optional<std::int64_t> informeHistorial;

    // The state of the method at `place`, made by `make` on its first use.
    MethodState& method(std::size_t place, std::unique_ptr<MethodState> (*make)());
    // Nothing while the method has not been used.
    const MethodState* method(std::size_t place) const;
    // The client code of a technical-sheet class.
    std::string& cliente(std::size_t place);
    const std::string& cliente(std::size_t place) const;

  private:
    std::vector<std::unique_ptr<MethodState>> methods_;
    std::vector<std::string> cliente_;
};

} // namespace trinca

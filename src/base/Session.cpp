/*
 * Keeps per-place state in two vectors that the non-const accessors grow on demand and the const
 * ones leave untouched.
 */
#include "base/Session.h"

#include "base/Settings.h"

namespace trinca {

MethodState& Session::method(std::size_t place, std::unique_ptr<MethodState> (*make)()) {
    if (place >= methods_.size())
        methods_.resize(place + 1);
    if (!methods_[place])
        methods_[place] = make();
    return *methods_[place];
}

const MethodState* Session::method(std::size_t place) const {
    return place < methods_.size() ? methods_[place].get() : nullptr;
}

std::string& Session::cliente(std::size_t place) {
    // Growing may move the strings, so a reference returned for one place can dangle once a higher
    // place is requested.
    if (place >= cliente_.size())
        cliente_.resize(place + 1, Settings::cliente());
    return cliente_[place];
}

const std::string& Session::cliente(std::size_t place) const {
    static const std::string initial = Settings::cliente();
    return place < cliente_.size() ? cliente_[place] : initial;
}

} // namespace trinca

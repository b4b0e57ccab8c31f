/*
 * Stores state and client code in two parallel vectors indexed by Calc. Non-const access grows
 * both together when needed. Const access leaves them alone and returns a shared default past the
 * end.
 */
#include "base/CalculatorState.h"

#include "base/Settings.h"

namespace trinca {

namespace {

std::size_t indexOf(Calc c) {
    return static_cast<std::size_t>(c);
}

} // namespace

Session::Session() : calc_(kCalcCount), cliente_(kCalcCount, Settings::cliente()) {}

// Growth can reallocate, so a reference obtained earlier must not outlive the first use of a
// further class.
void Session::reserve(Calc c) {
    if (indexOf(c) >= calc_.size()) {
        calc_.resize(indexOf(c) + 1);
        cliente_.resize(indexOf(c) + 1, Settings::cliente());
    }
}

CalculatorState& Session::operator[](Calc c) {
    reserve(c);
    return calc_[indexOf(c)];
}

const CalculatorState& Session::operator[](Calc c) const {
    static const CalculatorState untouched{};
    return indexOf(c) < calc_.size() ? calc_[indexOf(c)] : untouched;
}

std::string& Session::cliente(Calc c) {
    reserve(c);
    return cliente_[indexOf(c)];
}

const std::string& Session::cliente(Calc c) const {
    static const std::string initial = Settings::cliente();
    return indexOf(c) < cliente_.size() ? cliente_[indexOf(c)] : initial;
}

} // namespace trinca

/*
 * Gives each calculator its own slot in a Session, numbered by its Calc id. The writable lookup
 * creates the state with the maker in the calculator's row; the read-only one leaves the given
 * session as it is.
 */
#include "calculators/CalculatorState.h"

#include "calculators/CalculatorTable.h"

namespace trinca {

namespace {

std::size_t placeOf(Calc id) {
    return static_cast<std::size_t>(id);
}

// A row without a maker gets a plain CalculatorState, so the downcasts in stateOf fit it too.
std::unique_ptr<MethodState> (*makerOf(Calc id))() {
    const auto make = calculatorSpec(id).newState;
    return make ? make : newState<CalculatorState>;
}

} // namespace

CalculatorState& stateOf(Session& session, Calc id) {
    return static_cast<CalculatorState&>(session.method(placeOf(id), makerOf(id)));
}

const CalculatorState& stateOf(const Session& session, Calc id) {
    if (const MethodState* m = session.method(placeOf(id)))
        return static_cast<const CalculatorState&>(*m);
    // A session of its own per class, never written, holds what a first entry finds.
    static std::vector<Session> untouched;
    if (untouched.size() <= placeOf(id))
        untouched.resize(placeOf(id) + 1);
    return stateOf(untouched[placeOf(id)], id);
}

std::string& clienteOf(Session& session, Calc id) {
    return session.cliente(placeOf(id));
}

const std::string& clienteOf(const Session& session, Calc id) {
    return session.cliente(placeOf(id));
}

} // namespace trinca

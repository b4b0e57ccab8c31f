/*
 * Finds a value by class and field name and returns it as text. The class is matched against the
 * calculators' table, and the first match settles the query, whether or not the field exists.
 * Within a calculator the common fields are tried first, then its own state fields, then its
 * results, so the earlier list wins if a name occurs twice.
 */
#include "calculators/StateQuery.h"

#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"

#include <vector>

namespace trinca {

namespace {

using S = CalculatorState;

const std::vector<StateFieldSpec>& commonFields() {
    // Built once, on the first call, so the returned reference stays valid.
    static const std::vector<StateFieldSpec> f = {
        {"seleccionSuperficie", &S::seleccionSuperficie},
        {"seleccionTipoCarga", &S::seleccionTipoCarga},
        {"seleccionSuelo", &S::seleccionSuelo},
        {"rozamiento", &S::rozamiento},
        {"masa", &S::masa},
        {"angulo", &S::angulo},
        {"estasDeVuelta", &S::estasDeVuelta},
    };
    return f;
}

std::string describe(const S& s, const StateMember& m) {
    return std::visit(
        [&](auto member) -> std::string {
            // v is a const reference, so decay_t has to strip both before the type can equal float
            // or bool; other member types go to formatInt.
            const auto& v = s.*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>)
                return formatFloat(v);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else
                return formatInt(v);
        },
        m);
}

} // namespace

std::optional<std::string> describeState(const Session& session, std::string_view className,
                                         std::string_view field) {
    if (className == "AmarresMenu") {
        if (field != "pantalla")
            return std::nullopt;
        // An unset code still gets an answer, "(unset)", which tells it apart from an unknown
        // field.
        return session.pantalla ? *session.pantalla : std::string("(unset)");
    }
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        if (className == spec.sheetOwner())
            return field == "cliente" ? std::optional<std::string>(clienteOf(session, spec.id))
                                      : std::nullopt;
        if (className != spec.className())
            continue;
        const S& s = stateOf(session, spec.id);
        for (const auto& f : commonFields())
            if (field == f.name)
                return describe(s, f.member);
        for (const auto& f : spec.stateFields)
            if (field == f.name)
                return describe(s, f.member);
        for (const auto& r : spec.resultValues)
            if (field == r.name)
                return formatFloat(s.*r.field);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace trinca

#include "calculators/CalculatorState.h"

#include "app/Settings.h"
#include "calculators/CalculatorTable.h"
#include "calculators/NumberText.h"

#include <vector>

namespace trinca {

namespace {

using S = CalculatorState;

const std::vector<StateFieldSpec>& commonFields() {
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

std::size_t indexOf(Calc c) {
    return static_cast<std::size_t>(c);
}

} // namespace

Session::Session() : calc_(kCalcCount), cliente_(kCalcCount, Settings::cliente()) {}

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

std::optional<std::string> describeState(const Session& session, std::string_view className,
                                         std::string_view field) {
    if (className == "AmarresMenu") {
        if (field != "pantalla")
            return std::nullopt;
        return session.pantalla ? *session.pantalla : std::string("(unset)");
    }
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        if (className == spec.sheetOwner())
            return field == "cliente" ? std::optional<std::string>(session.cliente(spec.id))
                                      : std::nullopt;
        if (className != spec.className)
            continue;
        const S& s = session[spec.id];
        for (const auto& f : commonFields())
            if (field == f.name)
                return describe(s, f.member);
        for (const auto& f : spec.stateFields)
            if (field == f.name)
                return describe(s, f.member);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace trinca

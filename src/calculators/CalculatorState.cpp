#include "calculators/CalculatorState.h"

#include "app/Settings.h"
#include "calculators/NumberText.h"

#include <variant>
#include <vector>

namespace trinca {

namespace {

using S = CalculatorState;
using Member = std::variant<float S::*, std::int32_t S::*, bool S::*>;

struct FieldSpec {
    const char* name;
    Member member;
};

const std::vector<FieldSpec>& commonFields() {
    static const std::vector<FieldSpec> f = {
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

// The fields each class has beyond the common ones.
const std::vector<FieldSpec>& extraFields(Calc c) {
    static const std::vector<FieldSpec> amarres = {{"angulob", &S::angulob}, {"stf", &S::stf}};
    static const std::vector<FieldSpec> add = {
        {"angulob", &S::angulob},
        {"resultado", &S::resultado},
        {"resultado_recomendado", &S::resultado_recomendado}};
    static const std::vector<FieldSpec> adr = {};
    static const std::vector<FieldSpec> pares = {{"angulob", &S::angulob},
                                                 {"stf", &S::stf},
                                                 {"ancho", &S::ancho},
                                                 {"alto", &S::alto},
                                                 {"resultado", &S::resultado}};
    static const std::vector<FieldSpec> asev = {
        {"stf", &S::stf},
        {"lc", &S::lc},
        {"ancho", &S::ancho},
        {"alto", &S::alto},
        {"largo", &S::largo},
        {"asevt1_resultado", &S::asevt1_resultado},
        {"asevt2_resultado", &S::asevt2_resultado},
        {"asevl_resultado", &S::asevl_resultado},
        {"asev_resultado", &S::asev_resultado},
        {"asedl_resultado", &S::asedl_resultado},
        {"asedt_resultado", &S::asedt_resultado},
        {"ased_resultado", &S::ased_resultado},
        {"as_resultado", &S::as_resultado},
    };
    static const std::vector<FieldSpec> asevl = {{"stf", &S::stf},
                                                 {"lc", &S::lc},
                                                 {"largo", &S::largo},
                                                 {"alto", &S::alto},
                                                 {"ancho", &S::ancho}};
    switch (c) {
    case Calc::Amarres:
        return amarres;
    case Calc::AmarresADD:
        return add;
    case Calc::AmarresADR:
        return adr;
    case Calc::AmarresAEB:
    case Calc::AmarresAPR:
        return pares;
    case Calc::AmarresASEV:
        return asev;
    case Calc::AmarresASEVL:
        return asevl;
    }
    return adr;
}

const char* const kCalcNames[kCalcCount] = {"Amarres",     "AmarresADD", "AmarresADR",
                                            "AmarresAEB",  "AmarresAPR", "AmarresASEV",
                                            "AmarresASEVL"};
const char* const kFichaNames[kCalcCount] = {
    "FichasTecnicas",    "FichasTecnicasADD",  "FichasTecnicasADR",  "FichasTecnicasAEB",
    "FichasTecnicasAPR", "FichasTecnicasASEV", "FichasTecnicasASEVL"};

std::string describe(const S& s, const Member& m) {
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

} // namespace

Session::Session() {
    cliente.fill(Settings::cliente());
}

std::optional<std::string> describeState(const Session& session, std::string_view className,
                                         std::string_view field) {
    if (className == "AmarresMenu") {
        if (field != "pantalla")
            return std::nullopt;
        return session.pantalla ? *session.pantalla : std::string("(unset)");
    }
    for (std::size_t i = 0; i < kCalcCount; ++i) {
        if (className == kFichaNames[i])
            return field == "cliente" ? std::optional<std::string>(session.cliente[i])
                                      : std::nullopt;
        if (className != kCalcNames[i])
            continue;
        const S& s = session.calc[i];
        for (const auto& f : commonFields())
            if (field == f.name)
                return describe(s, f.member);
        for (const auto& f : extraFields(static_cast<Calc>(i)))
            if (field == f.name)
                return describe(s, f.member);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace trinca

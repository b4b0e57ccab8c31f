// The forward-tipping calculator prints the "AS" report with its one case: its own data and the
// longitudinal tipping block, never the AS calculator's figures for the other cases.
#include "calculators/MethodReport.h"
#include "calculators/methods/AS/ReportAS.h"
#include "calculators/methods/ASEVL/ASEVL.h"

namespace trinca {

namespace {

using namespace report;
using namespace reportas;

// Its strengths and its result under keys of its own.
constexpr const char* kSTF = "LCAmarreAS";
constexpr const char* kLC = "LCAmarreAS2";
const std::string kValor = PrintKeys("ASEVL").resultadoValor;

MethodReportBlocks blocks(const PrintRecord& r) {
    const std::string& recomendado = keys().resultado;
    MethodReportBlocks b;
    b.datos = reportas::datos(r, kSTF, kLC);
    b.despliegue =
        informeText(InformeText::DespliegueEvitarTitulo) + vuelcoLongitudinal(r, kSTF, kValor);
    b.resultado = storedResult(r, recomendado);
    if (!r.text(recomendado).empty())
        b.spoken = topOverWords(storedCount(r, recomendado), r.number(kSTF), true, "");
    return b;
}

} // namespace

MethodReport reportASEVL() {
    using S = CalculatorState;
    return {.keys = loadKeys({PrintKey::input(kSTF, &S::stf), PrintKey::input(kLC, &S::lc),
                              PrintKey::result(kValor, ownField(&ASEVLState::resultado)),
                              PrintKey::text(keys().resultado)}),
            .blocks = blocks};
}

} // namespace trinca

#include "report/HandOff.h"

#include "base/ReportKeys.h"
#include "calculators/CalculatorTable.h"
#include "calculators/PrintHeader.h"
#include "report/ReportCalculator.h"

namespace trinca {

namespace k = reportkeys;

PrintRecord recordFromHandOff(PreferenceStore& store, const std::string& code) {
    PrintRecord r;
    r.code = code;
    r.origin = store.getString(k::kOrigenAS);
    const CalculatorSpec* spec = reportCalculator(r);
    if (!spec || !spec->print.storesOrigin)
        r.origin.clear();
    r.header = {store.getString(k::kMetodoInforme),     store.getString(k::kTransporteInforme),
                store.getString(k::kTipoCargaInforme),  store.getString(k::kSuperficieInforme),
                store.getString(k::kRozamientoInforme), store.getString(k::kFechaInforme),
                store.getString(k::kVersionInforme)};
    if (spec) {
        // What the method's report develops, in the order it reads them.
        for (const PrintKey& key : spec->print.report.keys) {
            if (key.kind == PrintKey::Kind::Text)
                r.values.emplace_back(key.name, store.getString(key.name));
            else
                r.values.emplace_back(key.name, store.getFloat(key.name));
        }
    }
    // What blocking credited, only when there was any: a print without it keeps its bytes.
    if (const std::string bloqueo = store.getString(k::kBloqueoInforme); !bloqueo.empty())
        r.values.emplace_back(k::kBloqueoInforme, bloqueo);
    r.advice = storedAdvice(store.getString(k::kAvisosInforme));
    // A print made before answers existed has none.
    if (store.find(k::kRespuestaInforme) || store.find(k::kRespuestaImposible))
        r.answer = PrintAnswer{store.getString(k::kRespuestaInforme),
                               store.getString(k::kRespuestaImposible) == "si"};
    return r;
}

} // namespace trinca

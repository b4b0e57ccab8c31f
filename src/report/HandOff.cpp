#include "report/HandOff.h"

#include "base/ReportKeys.h"
#include "calculators/CalculatorTable.h"
#include "calculators/PrintHeader.h"
#include "report/ReportTexts.h"

#include <vector>

namespace trinca {

namespace {

namespace k = reportkeys;

struct Key {
    const char* name;
    bool text = false; // a text the compute action wrote, else a figure
};

// What each layout develops, in the order it reads them: the contract between the print
// actions and the report, from the report's side.
std::vector<Key> layoutKeys(ReportLayout layout) {
    switch (layout) {
    case ReportLayout::AEB:
        return {{k::kMasaAEB}, {k::kRozamientoAEB},     {k::kAnguloA1AEB},       {k::kAnguloA2AEB},
                {k::kLCAEB},   {k::kResultadoValorAEB}, {k::kResultadoAEB, true}};
    case ReportLayout::ADD:
        return {{k::kMasaADD},     {k::kRozamientoADD},     {k::kAnguloA1ADD},
                {k::kAnguloA2ADD}, {k::kResultadoValorADD}, {k::kResultadoADD, true}};
    case ReportLayout::APR:
        return {{k::kMasaAPR},           {k::kRozamientoAPR}, {k::kLCAPR},
                {k::kAnguloAAPR},        {k::kAnguloBAPR},    {k::kResultadoValorAPR},
                {k::kResultadoAPR, true}};
    case ReportLayout::AS:
        return {{k::kMasaAS},     {k::kRozamientoAS},
                {k::kAnguloA1AS}, {k::kAlto},
                {k::kAncho},      {k::kLargo},
                {k::kSTF},        {k::kLC},
                {k::kAsevl},      {k::kAsevt1},
                {k::kAsevt2},     {k::kAsedl},
                {k::kAsedt},      {k::kResultadoAS, true}};
    case ReportLayout::ASEVL:
        return {{k::kMasaAS},
                {k::kRozamientoAS},
                {k::kAnguloA1AS},
                {k::kAlto},
                {k::kAncho},
                {k::kLargo},
                {k::kSTFASEVL},
                {k::kLCASEVL},
                {k::kResultadoValorASEVL},
                {k::kResultadoAS, true}};
    case ReportLayout::ASED:
        return {{k::kMasaASED},
                {k::kRozamientoASED},
                {k::kAnguloASED},
                {k::kSTFASED},
                {k::kResultadoValorASED}};
    case ReportLayout::ADR:
        return {{k::kMasaADR},          {k::kRozamientoADR},      {k::kAnguloADR},
                {k::kResultadoLongADR}, {k::kResultadoTransvADR}, {k::kResultadoSinADR}};
    case ReportLayout::COMPLETA:
        return {
            {k::kDatosCOMPLETA, true}, {k::kBalanceCOMPLETA, true}, {k::kResultadoCOMPLETA, true}};
    }
    return {};
}

} // namespace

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
        for (const Key& key : layoutKeys(spec->print.layout)) {
            if (key.text)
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

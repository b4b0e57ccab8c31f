#include "calculators/ComputeHandlers.h"

#include "calculators/NumberText.h"

namespace trinca {

std::optional<Handler> computeHandler(Calc id) {
    switch (id) {
    case Calc::Amarres:
        return Handler(calcularAmarresASED);
    case Calc::AmarresASEV:
        return Handler(calcularAmarresASEV);
    case Calc::AmarresASEVL:
        return Handler(calcularAmarresASEVL);
    case Calc::AmarresADD:
        return Handler(calcularAmarresADD);
    case Calc::AmarresADR:
        return Handler(calcularAmarresADR);
    case Calc::AmarresAEB:
        return Handler(calcularAmarresAEB);
    case Calc::AmarresAPR:
        return Handler(calcularAmarresAPR);
    }
    return std::nullopt;
}

std::int32_t shownCount(float value) {
    const std::int32_t n = roundUpCount(value);
    return n < 0 ? 0 : n;
}

} // namespace trinca

#include "calculators/ComputeHandlers.h"

namespace trinca {

std::optional<Handler> computeHandler(Calc id) {
    switch (id) {
    case Calc::Amarres:
        return Handler(calcularAmarresASED);
    default:
        return std::nullopt;
    }
}

} // namespace trinca

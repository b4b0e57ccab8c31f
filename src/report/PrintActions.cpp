#include "report/PrintActions.h"

namespace trinca {

std::optional<Handler> printHandler(Calc) {
    return std::nullopt;
}

} // namespace trinca

#pragma once

#include <string>
#include <vector>

namespace trinca {

// One piece of advice about a result: a stable code that scripts and the JSON output match on,
// and the Spanish text a driver reads.
struct Aviso {
    std::string codigo;
    std::string texto;
    // The few words the calculator's answer says in place of a number when this advice governs
    // it ("Imposible con µ 0", "Revise la masa"); empty for advice that does not.
    std::string resumen = {};

    bool operator==(const Aviso&) const = default;
};
using Avisos = std::vector<Aviso>;

} // namespace trinca

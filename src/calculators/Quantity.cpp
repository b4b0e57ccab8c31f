/*
 * Ties each quantity to its name, state field and unit through one constant table, and builds the
 * element, handler and option names from the table's name. Lookups by quantity use the enum value
 * as the index, while the lookup by name scans the rows.
 */
#include "calculators/Quantity.h"

#include <cctype>
#include <iterator>

namespace trinca {

namespace {

struct QuantityRow {
    Quantity quantity;
    const char* name;
    float CalculatorState::*field;
    const char* unit;
};

using S = CalculatorState;

constexpr QuantityRow kQuantities[] = {
    {Quantity::Rozamiento, "Rozamiento", &S::rozamiento, ""},
    {Quantity::Masa, "Masa", &S::masa, " kg"},
    {Quantity::Angulo, "Angulo", &S::angulo, "°"},
    {Quantity::AnguloB, "AnguloB", &S::angulob, "°"},
    {Quantity::Angulob, "Angulob", &S::angulob, "°"},
    {Quantity::STF, "STF", &S::stf, " daN"},
    {Quantity::LC, "LC", &S::lc, " daN"},
    {Quantity::Largo, "Largo", &S::largo, " m"},
    {Quantity::Ancho, "Ancho", &S::ancho, " m"},
    {Quantity::Alto, "Alto", &S::alto, " m"},
};

// There is no range check, so q must be a declared enumerator; inOrder() below proves that the row
// found is its own.
const QuantityRow& row(Quantity q) {
    return kQuantities[static_cast<std::size_t>(q)];
}

} // namespace

std::string_view quantityName(Quantity q) {
    return row(q).name;
}

std::optional<Quantity> quantityNamed(std::string_view name) {
    // The match is exact, case included: "AnguloB" and "Angulob" find different rows, though both
    // rows point to the field angulob.
    for (const auto& r : kQuantities)
        if (name == r.name)
            return r.quantity;
    return std::nullopt;
}

std::string inputElement(Quantity q) {
    return "Input" + std::string(quantityName(q));
}

std::string endEditHandler(Quantity q) {
    return "FinEdicionValor" + std::string(quantityName(q));
}

std::string optionName(Quantity q) {
    std::string s(quantityName(q));
    // AnguloB and Angulob both come out as "angulob", so an option name alone does not tell them
    // apart.
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

float CalculatorState::*quantityField(Quantity q) {
    return row(q).field;
}

const char* quantityUnit(Quantity q) {
    return row(q).unit;
}

// Each row sits at its quantity's place.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(kQuantities); ++i)
        if (static_cast<std::size_t>(kQuantities[i].quantity) != i)
            return false;
    // The row count is measured against Alto, which must stay the last enumerator: its value is 9,
    // so ten rows are required.
    return std::size(kQuantities) == static_cast<std::size_t>(Quantity::Alto) + 1;
}
static_assert(inOrder());

} // namespace trinca

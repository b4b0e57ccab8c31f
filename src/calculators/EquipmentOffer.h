#pragma once

#include "base/Element.h"
#include "calculators/Quantity.h"

#include <string>
#include <vector>

namespace trinca {

class App;
struct CalculatorSpec;
struct InputSpec;

// The choice beside a calculator's rated-force fields that offers the driver's own lashings
// ("Mis amarres"). Hidden while the list is empty, so the screen is then as it always was.
inline constexpr const char* kDropboxMisAmarres = "DropboxMisAmarres";
inline constexpr const char* kCambioValorMisAmarres = "CambioValorMisAmarres";

// Whether the method has a field a lashing fills (its preset says which rating it takes).
bool offersLashings(const CalculatorSpec& spec);
bool takesLashingRating(const InputSpec& in);
Element lashingOffer();

// On every entry of the screen: the list as stored, and the entry the fields now match shown as
// chosen. On a first entry, the lashing chosen last takes the place of the fields' defaults.
void loadLashingOffer(App& app, const CalculatorSpec& spec, bool firstEntry);

// The user chose in the offer: the fields take the lashing's ratings (the quantities returned,
// in the order their editing must end: the STF before the LC that is kept within its bounds),
// and the choice is remembered for the next calculation. The first entry, the typed value,
// fills nothing and forgets the remembered choice.
std::vector<Quantity> chooseLashing(App& app, const CalculatorSpec& spec);

// After the user typed a rated force: the offer shows the typed value unless the fields still
// match the lashing shown.
void followTypedForce(App& app, const CalculatorSpec& spec);

} // namespace trinca

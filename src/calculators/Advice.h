#pragma once

#include "base/Aviso.h"
#include "base/TextTable.h"
#include "calculators/CalculatorState.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/Quantity.h"

#include <optional>
#include <string>
#include <string_view>

namespace trinca {

// The codes the end-of-editing actions put in place of their earlier advice.
inline constexpr const char* kTextoNoValido = "texto-no-valido";
inline constexpr const char* kLcAjustada = "lc-ajustada";
// The codes of the advice on a computation that the calculator's answer reads.
inline constexpr const char* kDatos = "datos-no-validos";
inline constexpr const char* kImposible = "imposible";
inline constexpr const char* kMinimoDos = "minimo-dos";
inline constexpr const char* kAnguloBajo = "angulo-bajo";
inline constexpr const char* kMuchos = "muchos-amarres";
inline constexpr const char* kCostado = "costado-en";
inline constexpr const char* kOtras = "otras-direcciones";
inline constexpr const char* kCostadoManda = "costado-manda";
inline constexpr const char* kPuntoMiles = "punto-miles";
inline constexpr const char* kMasaRara = "masa-kg-o-t";
inline constexpr const char* kDirectoExcesivo = "directo-excesivo";
inline constexpr const char* kBucleRama = "bucle-rama-plana";

struct CalculatorSpec;

// The advice the calculator given by its class shows on a calculation with these inputs: its
// method's formula runs once, on a state of its own, and its unit's advice reads the record.
// The calculate action does not come here: it hands its own record to the advice. Advice never
// changes a result.
Avisos avisosCalculo(Calc id, const CalculatorState& inputs);

// The "datos-no-validos" advice of a calculator field by field: the input each text is about, in
// the order the advice lists them.
struct AvisoDeCampo {
    Quantity cantidad;
    std::string texto;
};
std::vector<AvisoDeCampo> datosNoValidosPorCampo(const CalculatorSpec& spec,
                                                 const CalculatorState& st);

// The advice on an LC that its end-of-editing moved into 2 to 10 x STF, if it did.
std::optional<Aviso> avisoLcAjustada(const CalculatorState& st);

// The lashing capacity, in whole daN rounded up, that each of four diagonal lashings needs
// sideways (the mode's cy and cz, 0.5 and 1 on the road; two lashings acting, 75 % of the
// friction), worked out in double precision from the stored inputs with the angle fallback
// applied. Never below 0; +inf when the angles give the lashings no sideways part.
double lcCostadoEN(const CalculatorState& st);
// The same in any direction: c and cz its coefficients, `bloqueo` the daN blocking takes that
// way, `costado` the sideways part of each lashing (cos α · sin β) instead of the lengthwise one
// (cos α · cos β).
double lcDiagonalEN(const CalculatorState& st, float c, float cz, float bloqueo, bool costado);

// The top-over lashings, rounded up, that the same straps need against sliding sideways with the
// mode's coefficients (the AS screen's sideways case); nothing when no count holds the load.
std::optional<std::int32_t> amarresCostado(const CalculatorState& st);

// True when a count or capacity rounds to one of the two saturated 32-bit values: no number of
// such lashings can hold the load.
bool esImposible(float value);
// What a result label shows for a count or capacity: the word "imposible" for a saturated value
// (or when `imposible` says so), otherwise the rounded-up whole number, never below 0.
std::string textoCuenta(float value, bool imposible = false);
// A result label: `etiqueta` with the count, or `etiquetaImposible` when no number of such
// lashings can do (a saturated value, or `imposible`).
std::string etiquetaCuenta(const std::string& etiqueta, const std::string& etiquetaImposible,
                           float value, bool imposible = false);
// The same with the two texts of a table, by their ids.
template <class Id>
std::string etiquetaCuenta(Id etiqueta, Id etiquetaImposible, float value, bool imposible = false) {
    return etiquetaCuenta(catalogueText(etiqueta), catalogueText(etiquetaImposible), value,
                          imposible);
}
// A direct lashing whose divisor (its share of the restraint) is not positive while the load
// needs restraint: lashings straight up, or across the direction they should hold, hold nothing.
bool directoImposible(float necesario, float divisor);

// The advice shown when the typed text of a field does not read as a number and the stored value
// stays. `quantity` names the field as its element does ("Masa" for "InputMasa").
Aviso avisoTextoNoValido(std::string_view typed, float kept, std::string_view quantity);

// A whole number held in a double, as digits; beyond 32 bits in the shortest float form.
std::string enteroGrande(double value);

// A number as the advice texts write it: formatAmount.
std::string numeroTexto(float value);

} // namespace trinca

#pragma once

#include "base/Aviso.h"
#include "calculators/AdviceTexts.h"
#include "calculators/CalculatorState.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/Quantity.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trinca {

// The pieces every method's advice is made of; each method's unit states its own rules with them.

// Beyond this many top-over lashings the method is the wrong one for the load.
inline constexpr std::int32_t kMuchosAmarres = 20;
// Below this angle top-over lashing presses too little to be acceptable.
inline constexpr float kAnguloMinimo = 30.0f;

enum class Regla {
    Positivo,  // above 0
    Rozamiento // from 0 to 1.2: certified mats reach 0.8-0.9
};

// One input the method's formula uses, with the words that name it to the driver.
struct Campo {
    Quantity cantidad;
    Regla regla;
    AvisoText nombre;
};

inline const Campo kMasa{Quantity::Masa, Regla::Positivo, AvisoText::NombreMasa};
inline const Campo kRozamiento{Quantity::Rozamiento, Regla::Rozamiento,
                               AvisoText::NombreRozamiento};
inline const Campo kSTF{Quantity::STF, Regla::Positivo, AvisoText::NombreSTF};
inline const Campo kLC{Quantity::LC, Regla::Positivo, AvisoText::NombreLC};
// The loop and spring screens take the LC in the rated-force field.
inline const Campo kLCenSTF{Quantity::STF, Regla::Positivo, AvisoText::NombreLC};
inline const Campo kAncho{Quantity::Ancho, Regla::Positivo, AvisoText::NombreAncho};
inline const Campo kAlto{Quantity::Alto, Regla::Positivo, AvisoText::NombreAlto};
inline const Campo kLargo{Quantity::Largo, Regla::Positivo, AvisoText::NombreLargo};

// One cause that makes a result impossible, with the words that say why and what to do.
struct Causa {
    bool (*aplica)(const CalculatorState&);
    AvisoText porque;
    AvisoText breve; // the same in a few words, for the answer
};

extern const Causa kSinRozamiento;
extern const Causa kSinSTF;
extern const Causa kSinLC;
extern const Causa kSinLCenSTF;
extern const Causa kSinAncho;
extern const Causa kSinLargo;
extern const Causa kVertical;
extern const Causa kCruzado;

// The directions a method leaves to other screens, and the method whose screen its text names.
struct Otras {
    std::string texto;
    std::optional<Calc> pantalla;
};

// What a method's advice is made of: the inputs its formula uses, the causes that can make its
// result impossible, and the directions it leaves to other screens.
struct Reglas {
    std::vector<Campo> campos;
    std::vector<Causa> causas;
    bool capacidad; // the result is a capacity in daN, not a count
    std::optional<Otras> otrasDirecciones;
};

// The frame every method shares: input checks first, then whether the result is impossible,
// then the method's own advice, which only speaks of a result that means something.
Avisos avisos(const Reglas& reglas, const CalculatorState& st, bool esImposibleResultado,
              const std::function<void(Avisos&)>& propios);

// Advice on a top-over count: at least two, not too many, not too flat.
void porEncima(const CalculatorState& st, float angulo, std::int32_t cuenta, Avisos& out);
// The advice on an LC its end of editing moved, first in the list.
void lcAjustadaPrimero(const CalculatorState& st, Avisos& out);
// Beyond these a direct lashing is not the answer: no lashing has that LC, and no vehicle takes
// that many pairs.
void directoExcesivoLC(double lc, Avisos& out);
void directoExcesivoPares(std::int32_t pares, Avisos& out);

// The whole count a label shows, never below 0.
std::int32_t mostrada(float value);
// Whole numbers as the advice texts write them, grouped.
std::string entero(std::int32_t n);
std::string enteroAgrupado(double value);

} // namespace trinca

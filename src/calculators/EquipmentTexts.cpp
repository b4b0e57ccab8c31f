#include "calculators/EquipmentTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/EquipoText.inc"

std::string equipoText(EquipoText id) {
    return catalogueText(id);
}

std::string lashingKindName(LashingKind kind) {
    switch (kind) {
    case LashingKind::Cadena:
        return equipoText(EquipoText::Cadena);
    case LashingKind::Cable:
        return equipoText(EquipoText::Cable);
    case LashingKind::Cinta:
    case LashingKind::Count:
        break;
    }
    return equipoText(EquipoText::Cinta);
}

} // namespace trinca

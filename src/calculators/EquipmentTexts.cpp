/*
 * Looks up the lashing texts by id in one table, built from the included list on first use and
 * kept from then on.
 */
#include "calculators/EquipmentTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<EquipoText>& table() {
    static const TextTable<EquipoText> texts = {
#include "texts/EquipoText.inc"
    };
    return texts;
}

} // namespace

std::string equipoText(EquipoText id) {
    return table()[id];
}

// Count is no real kind and reads as Cinta, as does a value outside the enum.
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

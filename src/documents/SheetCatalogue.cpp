#include "documents/SheetCatalogue.h"

#include <algorithm>
#include <utf8proc.h>

namespace trinca {

const std::array<std::string_view, kCatalogueSize>& catalogueEntries() {
    static constexpr std::array<std::string_view, kCatalogueSize> entries = {
        "FQN-ME-001-QNA-VI ME-Metal Transporte de bobinas sobre pallet en vertical",
        "FQN-ME-002-QNA-VI ME-Metal Transporte de bobinas sobre cuna.Amarre directo, con o sin "
        "bloqueo",
        "FQN-ME-003-QNA-VI ME-Metal Transporte de fleje de acero sobre caballete inclinado",
        "FQN-ME-004-QNA-VI ME-Metal Paquetes de perfiles de acero",
        "FQN-ME-005-QNA-VI ME-Metal Transporte de paquetes de tubo fino.Amarre en bucle",
        "FQN-ME-006-QNA-VI ME-Metal Transporte de varilla en sentido longitudinal",
        "FQN-ME-007-QNA-VI ME-Metal Paquetes de ferralla 6,5 m",
        "FQN-ME-008-QNA-VI ME-Metal Rollos de alambrón en sentido transversal",
        "FQN-ME-009-QNA-VI ME-Metal Rollos de alambrón en sentido longitudinal",
        "FQN-ME-010-QNA-VI ME-Metal Rollos de alambrón paletizado en sentido vertical",
        "FQN-GR-011-QNA-VI GR-Graneles sólidos Transporte de chatarra en bañera",
        "FQN-GR-012-QNA-VI GR-Graneles sólidos Contenedores llenos de productos metálicos",
        "FQN-ME-013-QNA-VI ME-Metal Pallets de chapas metálicas.Camión completo",
        "FQN-ME-014-QNA-VI ME-Metal Pallets de lingotes",
        "FQN-ME-015-QNA-VI ME-Metal Planchas en pirámide",
        "FQN-ME-016-QNA-VI ME-Metal Paquetes de cátodos en camión",
        "FQN-ME-017-QNA-VI ME-Metal Tubo en atados.Varias capas",
        "FQN-ME-018-QNA-VI ME-Metal Tubo suelto 12 m",
        "FQN-ME-019-QNA-VI ME-Metal Tubo suelto sobre cunas",
        "FQN-ME-020-QNA-VI ME-Metal Viga de gran tamaño",
        "FQN-PA-021-QNA-VI PA-Papel Transporte de octavines",
        "FQN-VI-022-QNA-VI VI-Vidrio Caballetes de vidrio fijados a camión",
        "FQN-CO-023-QNA-VI CO-Construcción Transporte de láminas o tablas de piedra natural",
        "FQN-CO-024-QNA-VI CO-Construcción Prefabricado de hormigón en caballete",
        // Two blanks before "33" and no accent in entry 28: the search compares these texts as
        // they are.
        "FQN-CG-025-QNA-VI CG-Carga General  33 pallets europeos",
        "FQN-CG-026-QNA-VI CG-Carga General Ficha genérica vehículo EN12642XL",
        "FQN-FR-027-QNA-VI FR-Refrigerado/Congelado Pallets en frigo EN 12642XL con espacios",
        "FQN-GR-028-QNA-VI GR-Graneles solidos Carga a granel en bañera",
        "FQN-CG-029-QNA-VI CG-Carga General Camión completo de big bags",
        "FQN-CG-030-QNA-VI CG-Carga General Transporte de pallets de sacos",
        "FQN-CO-031-QNA-VI CO-Construcción Pallets de ladrillos",
        "FQN-LI-032-QNA-VI LI-Líquidos Transporte de IBCs",
        "FQN-LI-033-QNA-VI LI-Líquidos Pallets de garrafas.Camión completo",
        "FQN-EO-034-QNA-VI EO-Eólicos Transporte de aros eólicos",
        "FQN-LI-035-QNA-VI LI-Líquidos Transporte de bidones paletizados",
        "FQN-MD-036-QNA-VI MD-Madera Transporte de troncos 2,4m / 5 tramos en semirremolque",
        "FQN-MD-037-QNA-VI MD-Madera Transporte de troncos en tren de carretera",
        "FQN-PA-038-QNA-VI PA-Papel Bobinas de papel espiga",
        "FQN-PA-039-QNA-VI PA-Papel Bobinas de papel colocadas en sentido longitudinal",
        "FQN-VE-040-QNA-VI VE-Vehículos Transporte de vehículos en portacoches",
    };
    return entries;
}

std::string lowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t used = utf8proc_iterate(p, left, &cp);
        if (used <= 0) {
            cp = 0xFFFD;
            used = 1;
        }
        utf8proc_uint8_t buf[4];
        utf8proc_ssize_t len = utf8proc_encode_char(utf8proc_tolower(cp), buf);
        out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(len));
        p += used;
        left -= used;
    }
    return out;
}

bool matchesSearch(std::string_view entry, std::string_view search) {
    return lowerCase(entry).find(lowerCase(search)) != std::string::npos;
}

std::vector<std::size_t> searchCatalogue(std::string_view search) {
    static const std::array<std::string, kCatalogueSize> lowered = [] {
        std::array<std::string, kCatalogueSize> out;
        for (std::size_t i = 0; i < kCatalogueSize; ++i)
            out[i] = lowerCase(catalogueEntries()[i]);
        return out;
    }();
    const std::string wanted = lowerCase(search);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < kCatalogueSize; ++i)
        if (lowered[i].find(wanted) != std::string::npos)
            found.push_back(i);
    return found;
}

std::string_view sheetTitle(std::string_view entry) {
    return entry.size() > kSheetCodeLength ? entry.substr(kSheetCodeLength + 1) : entry;
}

std::string_view sheetCode(std::string_view entry) {
    return entry.substr(0, std::min(entry.size(), kSheetCodeLength));
}

std::string sheetFileName(std::string_view rowText) {
    // Characters, not bytes: a row is UTF-8 and its code must not end inside a letter.
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(rowText.data());
    auto left = static_cast<utf8proc_ssize_t>(rowText.size());
    std::size_t end = 0;
    for (std::size_t count = 0; count < kSheetCodeLength && left > 0; ++count) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t used = utf8proc_iterate(p + end, left, &cp);
        if (used <= 0)
            used = 1;
        end += static_cast<std::size_t>(used);
        left -= used;
    }
    return std::string(rowText.substr(0, end)) + ".pdf";
}

} // namespace trinca

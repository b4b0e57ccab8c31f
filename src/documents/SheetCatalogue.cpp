/*
 * Holds the built-in list of sheets, searches it without regard to letter case and turns an entry
 * into its title, code or file name. A search lowers its text by decoding one UTF-8 character at a
 * time, mapping it through a sorted table and encoding it again, then looks for the result inside
 * entries lowered the same way. The positions found are indexes into catalogueEntries(). Titles
 * and codes are cut by bytes, file names by characters.
 */
#include "documents/SheetCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace trinca {

const std::array<std::string_view, kCatalogueSize>& catalogueEntries() {
    // Static storage lets callers keep the reference and the views for the whole run.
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

namespace {

// Unicode's simple lower-case mapping, generated once from utf8proc so that every build (the
// WebAssembly one too) lowers the same way without the library.
constexpr std::pair<char32_t, char32_t> kLowerCase[] = {
#include "documents/LowerCaseTable.inc"
};

// Binary search, so the table must stay sorted by its first column. A code point without a row,
// such as a digit, comes back unchanged.
char32_t lowerCodePoint(char32_t cp) {
    auto it = std::lower_bound(std::begin(kLowerCase), std::end(kLowerCase), cp,
                               [](const auto& entry, char32_t c) { return entry.first < c; });
    return it != std::end(kLowerCase) && it->first == cp ? it->second : cp;
}

// Picks the shortest form for the value's range: U+00F3 is below 0x800, so it gives 0xC0 | 3 =
// 0xC3 and 0x80 | 0x33 = 0xB3. Nothing is checked here; the caller must pass a valid code point.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

// The lead byte fixes the length, and the continuation bytes are checked before their bits are
// used. Malformed text gives U+FFFD with length 0 and empty text gives code point 0 with length 0,
// so callers must test the length before advancing.
Utf8Step decodeUtf8(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The bounds test comes first, so a character cut off at the end of the text counts as
    // malformed and nothing is read past it.
    auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    if (text.empty())
        return {0, 0};
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    // Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return {};
    if (lead < 0xE0) {
        if (!continuation(1))
            return {};
        // For the bytes C3 B3: (0x03 << 6) | 0x33 = 0xF3, the letter ó, with two bytes used.
        return {static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(1) & 0x3F)), 2};
    }
    if (lead < 0xF0) {
        if (!continuation(1) || !continuation(2))
            return {};
        // After E0, a second byte below A0 would spell a value under U+0800, which fits in two
        // bytes; after ED, one above 9F would spell a surrogate, from U+D800 on.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F))
            return {};
        return {static_cast<char32_t>(((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                      (byte(2) & 0x3F)),
                3};
    }
    if (!continuation(1) || !continuation(2) || !continuation(3))
        return {};
    // F0 needs 90 or more to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
    if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
        return {};
    return {static_cast<char32_t>(((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
                                  ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F)),
            4};
}

char32_t lowerCaseCodePoint(char32_t cp) {
    return lowerCodePoint(cp);
}

std::string lowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // A bad byte is replaced on its own and decoding resumes at the next one; without the
        // length of 1 set here the loop would never advance.
        Utf8Step step = decodeUtf8(text);
        if (step.length == 0)
            step = {0xFFFD, 1};
        appendUtf8(out, lowerCodePoint(step.codePoint));
        text.remove_prefix(step.length);
    }
    return out;
}

bool matchesSearch(std::string_view entry, std::string_view search) {
    return lowerCase(entry).find(lowerCase(search)) != std::string::npos;
}

std::vector<std::size_t> searchCatalogue(std::string_view search) {
    // A static local is initialised once, even if several threads make the first call together.
    // The lowered texts keep the catalogue's indexes, which the result relies on.
    static const std::array<std::string, kCatalogueSize> lowered = [] {
        std::array<std::string, kCatalogueSize> out;
        for (std::size_t i = 0; i < kCatalogueSize; ++i)
            out[i] = lowerCase(catalogueEntries()[i]);
        return out;
    }();
    // An empty text is found at the start of every entry, so it returns all forty positions.
    const std::string wanted = lowerCase(search);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < kCatalogueSize; ++i)
        if (lowered[i].find(wanted) != std::string::npos)
            found.push_back(i);
    return found;
}

// Skips the 17 bytes of code and the blank: "FQN-ME-014-QNA-VI ME-Metal Pallets de lingotes" gives
// "ME-Metal Pallets de lingotes". An entry of 17 bytes or fewer is returned whole.
std::string_view sheetTitle(std::string_view entry) {
    return entry.size() > kSheetCodeLength ? entry.substr(kSheetCodeLength + 1) : entry;
}

std::string_view sheetCode(std::string_view entry) {
    return entry.substr(0, std::min(entry.size(), kSheetCodeLength));
}

std::string sheetFileName(std::string_view rowText) {
    // Characters, not bytes: a row is UTF-8 and its code must not end inside a letter.
    std::size_t end = 0;
    // A malformed byte counts as one character, so the loop still moves on. Text shorter than 17
    // characters is taken whole, and an empty row gives just ".pdf".
    for (std::size_t count = 0; count < kSheetCodeLength && end < rowText.size(); ++count) {
        std::size_t used = decodeUtf8(rowText.substr(end)).length;
        end += used == 0 ? 1 : used;
    }
    return std::string(rowText.substr(0, end)) + ".pdf";
}

} // namespace trinca

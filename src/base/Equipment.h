#pragma once

#include "platform/PreferenceStore.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trinca {

// The driver's own lashings ("Mis amarres"): what the calculators offer beside their STF and LC
// fields, so that a driver who always uses the same straps never retypes their ratings.
enum class LashingKind { Cinta, Cadena, Cable, Count };

struct OwnLashing {
    std::string name;
    LashingKind kind = LashingKind::Cinta;
    float lc = 0.0f;  // lashing capacity, daN
    float stf = 0.0f; // standard tension force, daN
    bool operator==(const OwnLashing&) const = default;
};

// Which of its two ratings a field takes from a lashing.
enum class LashingRating { STF, LC };
inline float rating(const OwnLashing& l, LashingRating r) {
    return r == LashingRating::STF ? l.stf : l.lc;
}

// Bounds of an entry. The LC keeps to what a calculator's LC field keeps (between 2 and 10 times
// the STF) and to what any lashing on a road vehicle has; a name fits on one line of a list.
inline constexpr float kOwnLashingMaxLC = 20000.0f;
inline constexpr std::size_t kOwnLashingNameMax = 40; // characters
inline constexpr std::size_t kOwnLashingsMax = 30;

// What is wrong with an entry; the first problem found, in the order of the form's fields.
enum class LashingProblem {
    None,
    NameEmpty,
    NameTooLong,
    NameTaken,
    LcNotPositive,
    LcTooHigh,
    StfNotPositive,
    RatioOutOfRange,
    ListFull
};

// A name as it is kept: control characters become blanks, runs of blanks one, none at either end.
std::string cleanLashingName(std::string_view typed);
std::size_t nameLength(std::string_view name); // in characters (UTF-8 code points)

// Checks an entry, its name already clean, against the list it goes into; `replacing` is the index
// of the entry it replaces, if any (its own name is then not taken).
LashingProblem checkLashing(const OwnLashing& entry, const std::vector<OwnLashing>& list,
                            std::optional<std::size_t> replacing = std::nullopt);

// The word of a kind in the store: cinta, cadena, cable.
std::string_view lashingKindWord(LashingKind kind);

// The stored form: one entry a line, "kind<TAB>lc<TAB>stf<TAB>name". A line that does not read
// as a valid entry is skipped and reported by its 1-based number.
std::string writeEquipment(const std::vector<OwnLashing>& list);
std::vector<OwnLashing> readEquipment(std::string_view text,
                                      const std::function<void(std::size_t line)>& damaged);

// The preferences that keep the list (one string, so that a change is one atomic write) and the
// name of the entry chosen last.
inline constexpr const char* kPrefMisAmarres = "misAmarres";
inline constexpr const char* kPrefAmarreElegido = "amarreElegido";

using LogLine = std::function<void(std::string_view)>;

std::vector<OwnLashing> loadEquipment(PreferenceStore& prefs, const LogLine& log);
void saveEquipment(PreferenceStore& prefs, const std::vector<OwnLashing>& list);
// The entry chosen last, while it is still in the list.
std::optional<OwnLashing> chosenLashing(PreferenceStore& prefs, const LogLine& log);

} // namespace trinca

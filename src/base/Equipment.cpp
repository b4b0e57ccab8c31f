/*
 * Checks the driver's lashings and converts them to and from the text kept in a preference. Saving
 * joins the entries into one string; loading splits that string, parses each line and puts it
 * through checkLashing against the entries accepted so far. Lines that fail are logged by number
 * and left out. The chosen lashing is stored by name alone and looked up in a freshly loaded list.
 */
#include "base/Equipment.h"

#include "base/NumberText.h"

#include <array>
#include <cmath>

namespace trinca {

namespace {

// Indexed by LashingKind, so the order must follow the enum; the words are also what stored lines
// contain.
constexpr std::array<std::string_view, static_cast<std::size_t>(LashingKind::Count)> kKindWords{
    "cinta", "cadena", "cable"};

std::optional<LashingKind> kindFromWord(std::string_view word) {
    for (std::size_t i = 0; i < kKindWords.size(); ++i)
        if (kKindWords[i] == word)
            return static_cast<LashingKind>(i);
    return std::nullopt;
}

// Keeps empty parts and always returns at least one: "a,,b" split on commas gives a, an empty part
// and b.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<OwnLashing> readLine(std::string_view line) {
    const auto fields = split(line, '\t');
    if (fields.size() != 4)
        return std::nullopt;
    const auto kind = kindFromWord(fields[0]);
    const auto lc = parseNumber(fields[1]);
    const auto stf = parseNumber(fields[2]);
    if (!kind || !lc || !stf)
        return std::nullopt;
    return OwnLashing{std::string(fields[3]), *kind, *lc, *stf};
}

} // namespace

std::string cleanLashingName(std::string_view typed) {
    std::string out;
    bool blank = false;
    for (const char c : typed) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == ' ') {
            // A blank is only remembered here and written before the next visible character, which
            // drops trailing ones; while out is empty none is remembered, which drops leading
            // ones.
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::size_t nameLength(std::string_view name) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so "caña" is five bytes but counts as
    // four.
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80)
            ++n;
    return n;
}

LashingProblem checkLashing(const OwnLashing& entry, const std::vector<OwnLashing>& list,
                            std::optional<std::size_t> replacing) {
    if (entry.name.empty())
        return LashingProblem::NameEmpty;
    if (nameLength(entry.name) > kOwnLashingNameMax)
        return LashingProblem::NameTooLong;
    // An empty replacing compares unequal to every index, so a new entry is checked against the
    // whole list.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i != replacing && list[i].name == entry.name)
            return LashingProblem::NameTaken;
    // Written as a negated comparison so that a NaN, for which such comparisons are false, is
    // refused.
    if (!(entry.lc > 0.0f))
        return LashingProblem::LcNotPositive;
    if (!(entry.lc <= kOwnLashingMaxLC))
        return LashingProblem::LcTooHigh;
    if (!(entry.stf > 0.0f))
        return LashingProblem::StfNotPositive;
    // Both limits are allowed: an STF of 500 takes an LC from 1000 to 5000.
    if (!(entry.lc >= entry.stf * 2.0f && entry.lc <= entry.stf * 10.0f))
        return LashingProblem::RatioOutOfRange;
    // Replacing leaves the size unchanged, so a full list can still be edited.
    if (!replacing && list.size() >= kOwnLashingsMax)
        return LashingProblem::ListFull;
    return LashingProblem::None;
}

std::string_view lashingKindWord(LashingKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return kKindWords[i < kKindWords.size() ? i : 0];
}

std::string writeEquipment(const std::vector<OwnLashing>& list) {
    std::string text;
    for (const auto& e : list) {
        if (!text.empty())
            text += '\n';
        text += std::string(lashingKindWord(e.kind)) + '\t' + formatFloat(e.lc) + '\t' +
                formatFloat(e.stf) + '\t' + e.name;
    }
    return text;
}

std::vector<OwnLashing> readEquipment(std::string_view text,
                                      const std::function<void(std::size_t line)>& damaged) {
    std::vector<OwnLashing> list;
    if (text.empty())
        return list;
    const auto lines = split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Whatever wrote the line, it is only kept if the form would have taken it.
        const auto entry = readLine(lines[i]);
        // Checking against the entries already kept means the first of two equal names wins and
        // lines beyond the maximum are reported too.
        if (entry && entry->name == cleanLashingName(entry->name) &&
            checkLashing(*entry, list) == LashingProblem::None)
            list.push_back(*entry);
        else
            damaged(i + 1);
    }
    return list;
}

std::vector<OwnLashing> loadEquipment(PreferenceStore& prefs, const LogLine& log) {
    return readEquipment(prefs.getString(kPrefMisAmarres), [&](std::size_t line) {
        log("Mis amarres: la entrada " + std::to_string(line) +
            " guardada no se puede leer y se omite");
    });
}

void saveEquipment(PreferenceStore& prefs, const std::vector<OwnLashing>& list) {
    prefs.setString(kPrefMisAmarres, writeEquipment(list));
}

std::optional<OwnLashing> chosenLashing(PreferenceStore& prefs, const LogLine& log) {
    const std::string name = prefs.getString(kPrefAmarreElegido);
    if (name.empty())
        return std::nullopt;
    for (auto& e : loadEquipment(prefs, log))
        if (e.name == name)
            return e;
    return std::nullopt;
}

} // namespace trinca

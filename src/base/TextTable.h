#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace trinca {

// The texts a user reads from one subsystem, each under an id of that subsystem's enumeration
// (which ends with Count). Code names the id; only the table holds the words, so a translation
// edits tables, not code. Value is one text, or a list of them for a drop-down's entries.
template <class Id, class Value = const char*> class TextTable {
  public:
    TextTable(std::initializer_list<std::pair<Id, Value>> entries)
        : texts_(static_cast<std::size_t>(Id::Count)) {
        for (const auto& [id, text] : entries)
            texts_[static_cast<std::size_t>(id)] = text;
    }

    // An id the table lacks reads as empty, never as a crash; a test checks none is missing.
    const Value& operator[](Id id) const {
        static const Value none = empty();
        const auto i = static_cast<std::size_t>(id);
        return i < texts_.size() && texts_[i] ? *texts_[i] : none;
    }

    // The ids without a text.
    std::vector<std::size_t> missing() const {
        std::vector<std::size_t> ids;
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (!texts_[i])
                ids.push_back(i);
        return ids;
    }

  private:
    static Value empty() {
        if constexpr (std::is_same_v<Value, const char*>)
            return "";
        else
            return Value{};
    }

    std::vector<std::optional<Value>> texts_;
};

template <class Id> using TextListTable = TextTable<Id, std::vector<const char*>>;

// Which of a plural text's forms a count takes in the catalogue's language (its Plural-Forms).
std::size_t pluralForm(unsigned long n);

// A text that carries a count, one text a plural form of the language: "{1} fichas".
template <class Id> using PluralTable = TextTable<Id, std::vector<const char*>>;

template <class Id> std::string pluralText(const PluralTable<Id>& table, Id id, unsigned long n) {
    const auto& forms = table[id];
    if (forms.empty())
        return {};
    return forms[std::min(pluralForm(n), forms.size() - 1)];
}

// The table of Id as the catalogue gives it: the build writes its definition into the layer's
// texts/Id.inc (tools/textos/catalogue.py), which one file of the layer includes inside the
// namespace before it reads the table. A function static, so a table read while another static
// is built on first use is there.
template <class Id> const TextTable<Id>& catalogueTexts();
template <class Id> const TextListTable<Id>& catalogueLists();
template <class Id> const PluralTable<Id>& cataloguePlurals();

// A method's own table (calculators/methods/UNIT): the texts and lists of one enumeration, from
// the catalogue's entries "UNIT.ID", which the unit reads in more than the one file that includes
// its texts/UNIT.inc. After the enumeration, at namespace scope: TRINCA_UNIT_TEXTS(UNITText);
#define TRINCA_UNIT_TEXTS(Id)                                                                      \
    template <> const TextTable<Id>& catalogueTexts<Id>();                                         \
    template <> const TextListTable<Id>& catalogueLists<Id>()

// The one way to read them: a text, a list's entries, a text with its count.
template <class Id> std::string catalogueText(Id id) {
    return catalogueTexts<Id>()[id];
}

template <class Id> std::vector<std::string> catalogueList(Id id) {
    const auto& entries = catalogueLists<Id>()[id];
    return {entries.begin(), entries.end()};
}

template <class Id> std::string catalogueCount(Id id, unsigned long n) {
    return pluralText(cataloguePlurals<Id>(), id, n);
}

// A table's text with its placeholders {1}, {2}, … replaced by the values in that order; the
// text decides where each value goes, so a translation may place them differently. A
// placeholder without a value is left as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace trinca

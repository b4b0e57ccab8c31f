#pragma once

#include "platform/History.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trinca {

// The chain of prints that shows whether a shared PDF or a kept entry was changed: each entry
// holds the hash of its record, the hash of its finished PDF, and the link hash of the entry
// before it. Anyone who can rewrite the history's file whole can forge a chain as well (nothing
// here is secret); what it finds is a PDF changed after the print, and an entry changed or
// removed outside the application.

// What an entry's record hash is taken over, in one canonical text: what was printed (its
// report code, time, method, result in words, advice and every value the report read, in the
// order read), not where or how it is kept. Whatever a print records must be part of it.
std::string recordText(const HistoryEntry& entry);
std::string recordHash(const HistoryEntry& entry);
// The hash the next entry keeps as its previousLink: over the number, the record hash, the PDF
// hash and the previous link. Removing an entry (`removed`) leaves it as it was.
std::string linkHash(const HistoryEntry& entry);

// Makes `entry` the link after `last` (nothing: the first of the chain, at `start`): its number
// and previous link, its record hash when it has none, and the hash its sealer gives.
void linkAfter(HistoryEntry& entry, const HistoryEntry* last, const ChainStart& start,
               const PdfSealer& seal);

// What a removed entry keeps of itself: its id and its link.
HistoryEntry linkOnly(const HistoryEntry& entry);

// Seals the entry again once its record changed: a new record hash, and the PDF hash `seal`
// gives ("" without one).
void reseal(HistoryEntry& entry, const PdfSealer& seal);
// Whether an entry of the chain comes after this one (whose link it may hold).
bool hasLaterLink(const std::vector<HistoryEntry>& entries, const HistoryEntry& entry);
// Why a print's record cannot change once another print follows it in the chain.
inline constexpr const char* kLinkedAlready =
    "ya hay otra impresión después de esta en el historial; imprímala de nuevo";

// Of the entries oldest first (removed and unlinked ones included), the index of the first one
// kept when at most History::kLimit that are not removed may stay.
std::size_t firstKept(const std::vector<HistoryEntry>& oldestFirst);
// Where the chain begins in those entries, or `otherwise` when they have no link.
ChainStart startOf(const std::vector<HistoryEntry>& oldestFirst, std::size_t from,
                   const ChainStart& otherwise);

struct ChainProblem {
    enum class Kind {
        Missing,      // no entry has the number
        Altered,      // the entry does not hash to what the next one, or its record, says
        Damaged,      // the entry could not be read back whole
        StartMissing, // entries before the first kept were removed
    };
    Kind kind;
    std::int64_t number;
    bool operator==(const ChainProblem&) const = default;
};

struct ChainCheck {
    std::int64_t first = 0; // the numbers the chain holds; 0 when it holds none
    std::int64_t last = 0;
    std::vector<ChainProblem> problems;
    bool intact() const { return problems.empty(); }
};

ChainCheck checkChain(const std::vector<HistoryEntry>& oldestFirst, const ChainStart& start);

// A PDF's file checked against the history: the entry whose PDF it is, if any, and the chain.
struct PdfCheck {
    std::optional<HistoryEntry> entry;
    ChainCheck chain;
};

PdfCheck checkPdf(History& history, std::string_view pdfBytes);

} // namespace trinca

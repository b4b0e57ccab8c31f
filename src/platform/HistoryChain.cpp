/*
 * Builds and checks a hash chain over printed reports. An entry's content becomes a canonical
 * text, whose SHA-256 is the record hash; that hash, the PDF's, the number and the previous link
 * are hashed again into the link the next entry stores. linkAfter() joins a new entry to the last,
 * and firstKept() with startOf() works out where the chain begins once old entries are dropped.
 * checkChain() recomputes the hashes and reports what disagrees, and checkPdf() adds the search
 * for a PDF's own entry.
 */
#include "platform/HistoryChain.h"

#include "platform/Sha256.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace trinca {

namespace {

// One field of a canonical text: its name, its length and its bytes, so that no value can
// pass for another's end.
void field(std::string& out, std::string_view name, std::string_view value) {
    // A code "AB" becomes "code 2 AB" and a newline; the length is in bytes.
    out += name;
    out += ' ';
    out += std::to_string(value.size());
    out += ' ';
    out += value;
    out += '\n';
}

std::string valueText(const PreferenceValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) {
        // The bits, so that every float (NaN and -0 too) has one text.
        std::uint32_t bits = 0;
        std::memcpy(&bits, f, sizeof bits);
        // Eight hex digits and the closing NUL: 1.0f is written as "float 3f800000".
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(bits));
        return std::string("float ") + hex;
    }
    return "string " + std::get<std::string>(v);
}

} // namespace

std::string recordText(const HistoryEntry& e) {
    // The field names, their order and their format all feed the hash: a change here would make
    // checkChain() report entries already kept as Altered.
    std::string out = "trinca-registro 1\n";
    field(out, "time", std::to_string(e.time));
    field(out, "code", e.code);
    field(out, "method", e.method);
    field(out, "summary", e.summary);
    for (const std::string& a : e.advice)
        field(out, "advice", a);
    // The print itself: inputs, results, advice, answer and identification.
    if (e.record)
        field(out, "record", serialise(*e.record));
    for (const auto& [key, value] : e.values) {
        field(out, "key", key);
        field(out, "value", valueText(value));
    }
    return out;
}

std::string recordHash(const HistoryEntry& e) {
    return sha256Hex(recordText(e));
}

// Takes the stored record hash instead of computing it anew, which lets linkOnly() drop the
// content and still give the same link.
std::string linkHash(const HistoryEntry& e) {
    std::string out = "trinca-enlace 1\n";
    field(out, "number", std::to_string(e.number));
    field(out, "record", e.recordHash);
    field(out, "pdf", e.pdfHash);
    field(out, "previous", e.previousLink);
    return sha256Hex(out);
}

void linkAfter(HistoryEntry& e, const HistoryEntry* last, const ChainStart& start,
               const PdfSealer& seal) {
    // After number 7 comes 8; without a last entry the numbering begins at the start given.
    e.number = last ? last->number + 1 : start.number;
    e.previousLink = last ? linkHash(*last) : start.previousLink;
    e.removed = false;
    // A hash already present stays, so an entry whose content changed needs reseal() instead.
    if (e.recordHash.empty())
        e.recordHash = recordHash(e);
    // The number must be set by now, since the sealer receives it. Without a sealer the PDF hash
    // stays as it came, whereas reseal() empties it.
    if (seal)
        e.pdfHash = seal(e.number);
}

HistoryEntry linkOnly(const HistoryEntry& e) {
    HistoryEntry link;
    link.id = e.id;
    link.number = e.number;
    link.recordHash = e.recordHash;
    link.pdfHash = e.pdfHash;
    link.previousLink = e.previousLink;
    link.removed = true;
    return link;
}

// Both hashes are part of linkHash(), so resealing an entry that a later one already links to
// would break that link; hasLaterLink() tells beforehand.
void reseal(HistoryEntry& e, const PdfSealer& seal) {
    e.recordHash = recordHash(e);
    e.pdfHash = seal ? seal(e.number) : std::string();
}

bool hasLaterLink(const std::vector<HistoryEntry>& entries, const HistoryEntry& entry) {
    return entry.number > 0 &&
           std::any_of(entries.begin(), entries.end(),
                       [&](const HistoryEntry& e) { return e.number > entry.number; });
}

// Counts back from the newest. With a limit of 500 and 502 entries, none removed, it returns index
// 2. Removed entries don't count towards the limit, but those before the returned index fall away
// too; below the limit the answer is 0.
std::size_t firstKept(const std::vector<HistoryEntry>& oldestFirst) {
    std::size_t live = 0;
    for (std::size_t i = oldestFirst.size(); i-- > 0;)
        if (!oldestFirst[i].removed && ++live == History::kLimit)
            return i;
    return 0;
}

// Number 0 marks an entry outside the chain, so the scan passes over it to the first linked one.
ChainStart startOf(const std::vector<HistoryEntry>& oldestFirst, std::size_t from,
                   const ChainStart& otherwise) {
    for (std::size_t i = from; i < oldestFirst.size(); ++i)
        if (oldestFirst[i].number > 0)
            return {oldestFirst[i].number, oldestFirst[i].previousLink};
    return otherwise;
}

ChainCheck checkChain(const std::vector<HistoryEntry>& entries, const ChainStart& start) {
    ChainCheck check;
    // Two writers printing at once (two tabs of the page) may give one number twice: the next
    // entry chains to one of them, and either is a sound link.
    std::multimap<std::int64_t, const HistoryEntry*> byNumber;
    for (const HistoryEntry& e : entries)
        if (e.number > 0)
            byNumber.emplace(e.number, &e);
    if (byNumber.empty())
        return check;
    check.first = byNumber.begin()->first;
    check.last = byNumber.rbegin()->first;
    // Entries sharing a number can raise the same problem twice; it is kept once.
    const auto problem = [&](ChainProblem::Kind kind, std::int64_t n) {
        const ChainProblem p{kind, n};
        if (std::find(check.problems.begin(), check.problems.end(), p) == check.problems.end())
            check.problems.push_back(p);
    };
    // With a start of 1 and a first number of 3, this reports StartMissing at 3, and 1 and 2 are
    // not listed as Missing.
    if (check.first > start.number)
        problem(ChainProblem::Kind::StartMissing, check.first);
    for (const auto& [n, e] : byNumber) {
        // A removed entry has no content left to hash, so its record hash is not recomputed; its
        // link is still tested through the next entry.
        if (!e->unreadable.empty())
            problem(ChainProblem::Kind::Damaged, n);
        else if (!e->removed && recordHash(*e) != e->recordHash)
            problem(ChainProblem::Kind::Altered, n);
        // The lowest number has no predecessor here, so its previous link can be compared only
        // when it is the recorded start itself.
        if (n == check.first) {
            if (n == start.number && e->previousLink != start.previousLink)
                problem(ChainProblem::Kind::Altered, n);
            continue;
        }
        const auto [from, to] = byNumber.equal_range(n - 1);
        if (from == to) {
            // For 4 followed by 7 the gap runs 6, 5 and stops at 4, which exists.
            for (std::int64_t gap = n - 1; gap > 0 && !byNumber.count(gap); --gap)
                problem(ChainProblem::Kind::Missing, gap);
            continue;
        }
        const std::string& previous = e->previousLink;
        const bool linked = std::any_of(
            from, to, [&](const auto& before) { return linkHash(*before.second) == previous; });
        // The blame falls on n - 1, whose present hash is no longer the one stored after it.
        if (!linked)
            problem(ChainProblem::Kind::Altered, n - 1);
    }
    // Problems arise out of order, since gaps are walked downwards and a broken link names the
    // entry before.
    std::sort(check.problems.begin(), check.problems.end(),
              [](const ChainProblem& a, const ChainProblem& b) { return a.number < b.number; });
    return check;
}

PdfCheck checkPdf(History& history, std::string_view pdfBytes) {
    const std::string hash = sha256Hex(pdfBytes);
    const std::vector<HistoryEntry> entries = history.chain();
    PdfCheck check;
    check.chain = checkChain(entries, history.chainStart());
    // Searched from the back, so if two entries bear the same PDF hash the later one is returned.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->pdfHash == hash) {
            check.entry = *it;
            break;
        }
    return check;
}

} // namespace trinca

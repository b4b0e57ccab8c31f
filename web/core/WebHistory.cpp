#include "WebHistory.h"

#include "WebPreferenceStore.h"
#include "WebStorage.h"
#include "platform/HistoryChain.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <tuple>

namespace trinca {

namespace {

constexpr const char* kPrefix = "trinca-historial/";
// Where the kept chain begins once its oldest entries were dropped: "NUMBER\tLINK".
constexpr const char* kChainStart = "trinca-historial-inicio";

void put(const std::string& key, const std::string* value) {
    if (const std::optional<std::string> refused = hostStorageSet(key, value))
        throw HistoryWriteError("the host refused to store " + key + ": " + *refused, *refused);
}

// Fields are separated by tabs and records by line breaks, so those two and the backslash are
// written escaped.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        out.push_back(unescape(line.substr(start, tab - start)));
        if (tab == std::string::npos)
            return out;
        start = tab + 1;
    }
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "\t" : "") + escape(items[i]);
    return out;
}

std::optional<std::int64_t> number(const std::string& s) {
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size() || s.empty())
        return std::nullopt;
    return v;
}

} // namespace

std::string WebHistory::encode(const HistoryEntry& e) {
    std::string text =
        joined({std::to_string(e.id), std::to_string(e.time), e.code, e.method, e.summary,
                std::to_string(e.values.size()), e.filesFailure,
                e.record ? serialise(*e.record) : std::string(), std::to_string(e.number),
                e.recordHash, e.pdfHash, e.previousLink, e.removed ? "1" : "0"}) +
        "\n" + joined(e.advice) + "\n" + joined(e.files);
    for (const auto& [key, value] : e.values)
        text += "\n" + joined({key, WebPreferenceStore::encode(value)});
    return text;
}

std::optional<HistoryEntry> WebHistory::decode(const std::string& text) {
    // Split at every line break: a removed entry's last lines are empty.
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (lines.size() < 3)
        return std::nullopt;
    // Five fields before entries kept their number of values and the failure of their files,
    // seven before they kept their print's record, eight before their link in the chain.
    std::vector<std::string> head = fields(lines[0]);
    if (head.size() != 5 && head.size() != 7 && head.size() != 8 && head.size() != 13)
        return std::nullopt;
    auto id = number(head[0]);
    auto time = number(head[1]);
    if (!id || !time)
        return std::nullopt;
    HistoryEntry e;
    e.id = *id;
    e.time = *time;
    e.code = head[2];
    e.method = head[3];
    e.summary = head[4];
    if (!lines[1].empty())
        e.advice = fields(lines[1]);
    if (!lines[2].empty())
        e.files = fields(lines[2]);
    std::optional<std::int64_t> expected;
    if (head.size() >= 7) {
        expected = number(head[5]);
        e.filesFailure = head[6];
    }
    if (head.size() == 13) {
        const std::optional<std::int64_t> n = number(head[8]);
        if (!n)
            e.unreadable.emplace_back("number");
        e.number = n.value_or(0);
        e.recordHash = head[9];
        e.pdfHash = head[10];
        e.previousLink = head[11];
        e.removed = head[12] == "1";
        if (e.removed)
            return e;
    }
    if (head.size() >= 8 && !head[7].empty()) {
        e.record = parsePrintRecord(head[7]);
        if (!e.record)
            e.unreadable.emplace_back("record");
        return e;
    }
    std::size_t stored = 0;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        ++stored;
        std::vector<std::string> kv = fields(lines[i]);
        auto value = kv.size() == 2 ? WebPreferenceStore::decode(kv[1]) : std::nullopt;
        if (value)
            e.values.emplace_back(kv[0], *value);
        else
            e.unreadable.push_back(kv.empty() ? std::string("?") : kv[0]);
    }
    // Every report reads at least its code; fewer values than it was kept with were lost.
    if (stored == 0 || (expected && stored < static_cast<std::uint64_t>(*expected)))
        e.unreadable.emplace_back("valores que faltan");
    return e;
}

namespace {

// The order of the prints: when, then (within one second) the key, whose first part is the
// moment in milliseconds for a new entry, or the id of the earlier layout, as a number.
struct PrintOrder {
    std::int64_t time;
    std::int64_t millis;
    std::string rest;

    static PrintOrder of(const std::string& key, std::int64_t time) {
        const std::string name = key.substr(std::string_view(kPrefix).size());
        const std::size_t dash = name.find('-');
        const std::int64_t first = number(name.substr(0, dash)).value_or(0);
        return {time, first, dash == std::string::npos ? "" : name.substr(dash)};
    }
    bool operator<(const PrintOrder& o) const {
        return std::tie(time, millis, rest) < std::tie(o.time, o.millis, o.rest);
    }
};

// What names this writer's new entries: 64 random bits.
std::string writerName() {
    std::random_device device;
    std::uint64_t bits = (std::uint64_t{device()} << 32) ^ device();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
    return hex;
}

} // namespace

WebHistory::WebHistory() : writer_(writerName()) {}

std::int64_t WebHistory::idFor(const std::string& key) {
    auto [it, added] = ids_.try_emplace(key, static_cast<std::int64_t>(ids_.size()) + 1);
    if (added)
        keys_[it->second] = key;
    return it->second;
}

std::vector<WebHistory::Stored> WebHistory::readAll() {
    std::vector<std::pair<PrintOrder, Stored>> found;
    for (const std::string& key : hostStorageKeys(kPrefix)) {
        const std::optional<std::string> text = hostStorageGet(key);
        if (!text)
            continue; // removed meanwhile
        std::optional<HistoryEntry> e = decode(*text);
        if (!e)
            continue;
        // An entry of the earlier layout must sit under its own id.
        const std::string name = key.substr(std::string_view(kPrefix).size());
        if (const auto old = number(name); old && *old != e->id)
            continue;
        found.push_back({PrintOrder::of(key, e->time), {key, std::move(*e)}});
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Stored> out;
    for (auto& [order, stored] : found) {
        stored.entry.id = idFor(stored.key);
        out.push_back(std::move(stored));
    }
    return out;
}

ChainStart WebHistory::chainStart() {
    ChainStart start;
    if (const std::optional<std::string> text = hostStorageGet(kChainStart)) {
        const std::vector<std::string> f = fields(*text);
        if (f.size() == 2)
            if (const auto n = number(f[0])) {
                start.number = *n;
                start.previousLink = f[1];
            }
    }
    return start;
}

std::vector<HistoryEntry> WebHistory::chain() {
    std::vector<HistoryEntry> out;
    for (Stored& s : readAll())
        if (s.entry.number > 0)
            out.push_back(std::move(s.entry));
    // In the order of the chain; entries printed at once by two writers keep their print order.
    std::stable_sort(out.begin(), out.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
        return a.number < b.number;
    });
    return out;
}

std::int64_t WebHistory::add(const HistoryEntry& entry, const PdfSealer& seal) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::string key;
    do {
        char count[16];
        std::snprintf(count, sizeof count, "%09lld", static_cast<long long>(++count_));
        key = kPrefix + std::to_string(millis) + "-" + writer_ + "-" + count;
    } while (hostStorageGet(key));
    HistoryEntry e = entry;
    e.id = 0; // the key names the entry
    {
        const std::vector<HistoryEntry> links = chain();
        linkAfter(e, links.empty() ? nullptr : &links.back(), chainStart(), seal);
    }
    const std::string text = encode(e);
    put(key, &text);
    const std::int64_t id = idFor(key);

    // The oldest beyond the limit go, the place where the chain then begins first; should that
    // fail, the next print tries again.
    std::vector<Stored> all = readAll();
    std::vector<HistoryEntry> entries;
    for (const Stored& s : all)
        entries.push_back(s.entry);
    const std::size_t first = firstKept(entries);
    bool unlinks = false;
    for (std::size_t i = 0; i < first; ++i)
        unlinks = unlinks || entries[i].number > 0;
    if (unlinks) {
        const ChainStart start = startOf(entries, first, chainStart());
        const std::string startText = joined({std::to_string(start.number), start.previousLink});
        if (hostStorageSet(kChainStart, &startText))
            return id; // refused: nothing is dropped before it is said where the chain begins
    }
    for (std::size_t i = 0; i < first; ++i)
        hostStorageSet(all[i].key, nullptr);
    return id;
}

bool WebHistory::change(std::int64_t id, const std::function<void(HistoryEntry&)>& edit) {
    auto it = keys_.find(id);
    if (it == keys_.end())
        return false;
    const std::optional<std::string> text = hostStorageGet(it->second);
    std::optional<HistoryEntry> e = text ? decode(*text) : std::nullopt;
    // Written again, a damaged entry would lose what shows it damaged; a removed one keeps only
    // its link.
    if (!e || !e->unreadable.empty() || e->removed)
        return false;
    edit(*e);
    const std::string changed = encode(*e);
    put(it->second, &changed);
    return true;
}

void WebHistory::markFiles(std::int64_t id, const std::string& failure) {
    change(id, [&](HistoryEntry& e) { e.filesFailure = failure; });
}

bool WebHistory::updateRecord(std::int64_t id, const PrintRecord& record,
                              const std::string& summary, const PdfSealer& seal) {
    const std::vector<HistoryEntry> links = chain();
    return change(id, [&](HistoryEntry& e) {
        if (hasLaterLink(links, e))
            throw HistoryWriteError("the history entry " + std::to_string(id) + " has a later link",
                                    kLinkedAlready);
        e.record = record;
        e.summary = summary;
        reseal(e, seal);
    });
}

std::vector<HistoryEntry> WebHistory::list() {
    std::vector<HistoryEntry> out;
    std::vector<Stored> all = readAll();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->entry.removed)
            continue;
        it->entry.values.clear();
        out.push_back(std::move(it->entry));
    }
    return out;
}

std::optional<HistoryEntry> WebHistory::find(std::int64_t id) {
    auto it = keys_.find(id);
    if (it == keys_.end())
        return std::nullopt;
    const std::optional<std::string> text = hostStorageGet(it->second);
    if (!text)
        return std::nullopt;
    std::optional<HistoryEntry> e = decode(*text);
    if (!e || e->removed)
        return std::nullopt;
    e->id = id;
    return e;
}

bool WebHistory::remove(std::int64_t id) {
    auto it = keys_.find(id);
    if (it == keys_.end())
        return false;
    const std::optional<std::string> text = hostStorageGet(it->second);
    const std::optional<HistoryEntry> e = text ? decode(*text) : std::nullopt;
    if (!text || (e && e->removed))
        return false;
    // An entry with a link keeps it, so that the chain goes on whole.
    if (e && e->number > 0) {
        const std::string link = encode(linkOnly(*e));
        put(it->second, &link);
    } else {
        put(it->second, nullptr);
    }
    return true;
}

} // namespace trinca

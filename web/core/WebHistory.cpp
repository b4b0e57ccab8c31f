/*
 * Stores printed reports as lines of text in the host's key-value storage and reads them back,
 * noting what is damaged. An entry passes through encode and put on its way in, and through
 * hostStorageGet and decode on its way out; readAll does this for the whole list, sorts it by
 * PrintOrder and gives each key a number through idFor. Callers see only those numbers, which live
 * in ids_ and keys_ and mean nothing in another run. An id therefore has to come from add or list
 * before change, find or remove can use it.
 */
#include "WebHistory.h"

#include "WebPreferenceStore.h"
#include "WebStorage.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace trinca {

namespace {

constexpr const char* kPrefix = "trinca-historial/";

// A null value removes the key. A refusal by the host becomes an exception that carries the bare
// reason beside the full message.
void put(const std::string& key, const std::string* value) {
    if (const std::optional<std::string> refused = hostStorageSet(key, value))
        throw HistoryWriteError("the host refused to store " + key + ": " + *refused, *refused);
}

// Fields are separated by tabs and records by line breaks, so those two and the backslash are
// written escaped.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Without this case a text holding a backslash followed by n would come back as a line
        // break.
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

// Takes each escape as a pair in a single pass; a letter other than t or n stands for itself,
// which covers the doubled backslash, and a lone backslash at the end is kept.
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

// Splits first and unescapes after, so a tab inside a field never counts as a separator. An empty
// line gives one empty field, not none.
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

// Accepts only a text that is a number from end to end: an empty one, "12x" or a value beyond 64
// bits gives nothing.
std::optional<std::int64_t> number(const std::string& s) {
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size() || s.empty())
        return std::nullopt;
    return v;
}

} // namespace

std::string WebHistory::encode(const HistoryEntry& e) {
    std::string text = joined({std::to_string(e.id), std::to_string(e.time), e.code, e.method,
                               e.summary, std::to_string(e.values.size()), e.filesFailure,
                               e.record ? serialise(*e.record) : std::string()}) +
                       "\n" + joined(e.advice) + "\n" + joined(e.files);
    for (const auto& [key, value] : e.values)
        text += "\n" + joined({key, WebPreferenceStore::encode(value)});
    return text;
}

std::optional<HistoryEntry> WebHistory::decode(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.size() < 3)
        return std::nullopt;
    // Five fields before entries kept their number of values and the failure of their files,
    // seven before they kept their print's record.
    std::vector<std::string> head = fields(lines[0]);
    if (head.size() != 5 && head.size() != 7 && head.size() != 8)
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
    // An empty line means an empty list; fields would turn it into a list with one empty text.
    if (!lines[1].empty())
        e.advice = fields(lines[1]);
    if (!lines[2].empty())
        e.files = fields(lines[2]);
    // Stays unset for a five-field head or an unreadable count; then only an entry without any
    // value line is reported as incomplete.
    std::optional<std::int64_t> expected;
    if (head.size() >= 7) {
        expected = number(head[5]);
        e.filesFailure = head[6];
    }
    // An entry with a record ends here: its value lines are neither read nor counted. A record
    // that does not parse marks the entry damaged, which also stops change from rewriting it.
    if (head.size() == 8 && !head[7].empty()) {
        e.record = parsePrintRecord(head[7]);
        if (!e.record)
            e.unreadable.emplace_back("record");
        return e;
    }
    std::size_t stored = 0;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        // Unreadable lines count too, so a damaged value is reported under its own key and not
        // also as missing. With 3 expected and 2 lines present, 2 < 3 reports a loss.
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

    // The key must start with kPrefix. A name "1700000000123-ab-000000001" gives 1700000000123 and
    // the rest "-ab-000000001"; the earlier layout's "7" gives 7 and an empty rest.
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

// Numbers run 1, 2, 3 in the order keys are first met. Neither map ever shrinks, so the id of a
// removed entry is not given to another.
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
        // Only a name that is a number as a whole gets compared; the dashes in a new key make
        // number() return nothing.
        if (const auto old = number(name); old && *old != e->id)
            continue;
        found.push_back({PrintOrder::of(key, e->time), {key, std::move(*e)}});
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Stored> out;
    for (auto& [order, stored] : found) {
        // Numbered after sorting, so keys first met in the same read get rising ids from oldest to
        // newest. The id stored in the text is replaced.
        stored.entry.id = idFor(stored.key);
        out.push_back(std::move(stored));
    }
    return out;
}

std::int64_t WebHistory::add(const HistoryEntry& entry) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::string key;
    // Each try raises count_, so the loop moves on to a fresh key until one is free.
    do {
        char count[16];
        std::snprintf(count, sizeof count, "%09lld", static_cast<long long>(++count_));
        key = kPrefix + std::to_string(millis) + "-" + writer_ + "-" + count;
    } while (hostStorageGet(key));
    HistoryEntry e = entry;
    e.id = 0; // the key names the entry
    const std::string text = encode(e);
    put(key, &text);
    const std::int64_t id = idFor(key);

    // The oldest beyond the limit go; should that fail, the next print tries again.
    std::vector<Stored> all = readAll();
    // Adding kLimit to i avoids an unsigned subtraction that would wrap when there are fewer
    // entries than the limit; with kLimit + 2 entries, 0 and 1 go. The host is called without put,
    // so a refusal does not throw after the new entry is already stored.
    for (std::size_t i = 0; i + kLimit < all.size(); ++i)
        hostStorageSet(all[i].key, nullptr);
    return id;
}

bool WebHistory::change(std::int64_t id, const std::function<void(HistoryEntry&)>& edit) {
    auto it = keys_.find(id);
    if (it == keys_.end())
        return false;
    const std::optional<std::string> text = hostStorageGet(it->second);
    std::optional<HistoryEntry> e = text ? decode(*text) : std::nullopt;
    // Written again, a damaged entry would lose what shows it damaged.
    if (!e || !e->unreadable.empty())
        return false;
    // The entry still carries the id from its text, not the caller's. The edit must leave it
    // alone, since readAll drops an earlier-layout entry whose id differs from its key.
    edit(*e);
    const std::string changed = encode(*e);
    put(it->second, &changed);
    return true;
}

// An entry that is gone or damaged is passed over silently, but a refused write still throws.
void WebHistory::markFiles(std::int64_t id, const std::string& failure) {
    change(id, [&](HistoryEntry& e) { e.filesFailure = failure; });
}

bool WebHistory::updateRecord(std::int64_t id, const PrintRecord& record,
                              const std::string& summary) {
    return change(id, [&](HistoryEntry& e) {
        e.record = record;
        e.summary = summary;
    });
}

std::vector<HistoryEntry> WebHistory::list() {
    std::vector<HistoryEntry> out;
    std::vector<Stored> all = readAll();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // The list goes out newest first and without values; find returns them.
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
    if (e)
        e->id = id;
    return e;
}

// The id stays in keys_, so a second call finds no text under the key and returns false.
bool WebHistory::remove(std::int64_t id) {
    auto it = keys_.find(id);
    if (it == keys_.end() || !hostStorageGet(it->second))
        return false;
    put(it->second, nullptr);
    return true;
}

} // namespace trinca

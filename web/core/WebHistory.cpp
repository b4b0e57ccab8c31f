#include "WebHistory.h"

#include "WebPreferenceStore.h"
#include "WebStorage.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace trinca {

namespace {

std::optional<std::string> get(const std::string& key) {
    return hostStorageGet("trinca-" + key);
}

void put(const std::string& key, const std::string* value) {
    if (!hostStorageSet("trinca-" + key, value))
        throw HistoryWriteError("the browser refused to store " + key,
                                "el navegador no deja guardar el historial");
}

std::string entryKey(std::int64_t id) {
    return "historial/" + std::to_string(id);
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
    std::string text = joined({std::to_string(e.id), std::to_string(e.time), e.code, e.method,
                               e.summary, std::to_string(e.values.size()), e.filesFailure}) +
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
    // Five fields before entries kept their number of values and the failure of their files.
    std::vector<std::string> head = fields(lines[0]);
    if (head.size() != 5 && head.size() != 7)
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
    if (head.size() == 7) {
        expected = number(head[5]);
        e.filesFailure = head[6];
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

WebHistory::WebHistory() {
    std::istringstream ids(get("historial").value_or(""));
    for (std::string word; ids >> word;) {
        auto id = number(word);
        if (!id)
            continue;
        nextId_ = std::max(nextId_, *id + 1);
        if (auto text = get(entryKey(*id)))
            if (auto e = decode(*text); e && e->id == *id)
                entries_[*id] = std::move(*e);
    }
}

void WebHistory::writeIndex() {
    std::string ids;
    for (const auto& [id, e] : entries_)
        ids += (ids.empty() ? "" : " ") + std::to_string(id);
    put("historial", &ids);
}

std::int64_t WebHistory::add(const HistoryEntry& entry) {
    HistoryEntry e = entry;
    e.id = nextId_;
    const std::string text = encode(e);
    put(entryKey(e.id), &text);
    ++nextId_;
    entries_[e.id] = std::move(e);
    std::vector<std::int64_t> dropped;
    while (entries_.size() > kLimit) {
        dropped.push_back(entries_.begin()->first);
        entries_.erase(entries_.begin());
    }
    writeIndex();
    for (std::int64_t id : dropped)
        put(entryKey(id), nullptr);
    return nextId_ - 1;
}

void WebHistory::markFiles(std::int64_t id, const std::string& failure) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    HistoryEntry e = it->second;
    e.filesFailure = failure;
    const std::string text = encode(e);
    put(entryKey(id), &text);
    it->second = std::move(e);
}

std::vector<HistoryEntry> WebHistory::list() {
    std::vector<HistoryEntry> out;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        HistoryEntry e = it->second;
        e.values.clear();
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<HistoryEntry> WebHistory::find(std::int64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

bool WebHistory::remove(std::int64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return false;
    HistoryEntry kept = it->second;
    entries_.erase(it);
    try {
        writeIndex();
    } catch (...) {
        entries_[id] = std::move(kept);
        throw;
    }
    put(entryKey(id), nullptr);
    return true;
}

} // namespace trinca

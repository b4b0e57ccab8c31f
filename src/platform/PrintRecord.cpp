/*
 * Writes a print record as escaped, tab-separated lines and reads it back. serialise hands each
 * part to Writer in a fixed order; parsePrintRecord splits the text into lines, then at tabs, then
 * undoes the escapes, and puts each line into the record by its tag. headerFields and
 * identificationFields serve both directions, so each of those names is spelled in one place.
 * Damage makes the parser refuse the whole record, but tags and field names it does not know are
 * passed over.
 */
#include "platform/PrintRecord.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace trinca {

namespace {

// Text that does not begin with this exact line is refused by the parser, so changing it makes
// records already stored unreadable.
constexpr std::string_view kFirstLine = "registro-impresion\t1";

// Once escaped, a field holds no raw tab or line break, so the parser can split on those before
// undoing anything. The backslash is escaped too, or a typed backslash followed by t would come
// back as a tab.
std::string escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The reverse of escape. A backslash at the very end, or before a character that escape does not
// write there, gives nothing instead of a guess.
std::optional<std::string> unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// A figure as the eight hex digits of its bit pattern: every value comes back bit for bit, NaN
// and -0 included, on every build.
std::string floatText(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits); // std::bit_cast is missing from the web's library
    char buf[9];
    // to_chars writes no leading zeros and no terminator, so the length comes from r.ptr and the
    // zeros are added after: 1.0 gives 3f800000, while 0.0 gives a single 0, padded to 00000000.
    const auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
    std::string digits(buf, r.ptr);
    return std::string(8 - digits.size(), '0') + digits;
}

std::optional<float> parseFloat(std::string_view s) {
    std::uint32_t bits = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), bits, 16);
    // All eight digits must be there, as floatText writes them: 3f8 parses as a number but is
    // refused for its length.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s.size() != 8)
        return std::nullopt;
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

struct Writer {
    std::string text{kFirstLine};
    // The break goes before each line, not after it, so the text has no trailing one and the
    // parser finds a break at the front of each round.
    void line(std::initializer_list<std::string_view> fields) {
        text += '\n';
        bool first = true;
        for (std::string_view f : fields) {
            if (!first)
                text += '\t';
            text += escape(f);
            first = false;
        }
    }
};

// The header and identification fields, by the names they are written under.
template <class F> void headerFields(PrintHeader& h, F&& f) {
    f("metodo", h.metodo);
    f("transporte", h.transporte);
    f("tipoCarga", h.tipoCarga);
    f("superficie", h.superficie);
    f("rozamiento", h.rozamiento);
    f("fecha", h.fecha);
    f("version", h.version);
}

template <class F> void identificationFields(PrintIdentification& id, F&& f) {
    f("matriculaTractora", id.matriculaTractora);
    f("matriculaRemolque", id.matriculaRemolque);
    f("carroceria", id.carroceria);
    f("referenciaCarga", id.referenciaCarga);
    f("lugar", id.lugar);
    f("conductor", id.conductor);
}

// Gives at least one field, an empty one for an empty line, so the parser can read the tag
// unchecked. Two tabs in a row have an empty field between them.
std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos)
            return out;
        start = tab + 1;
    }
}

} // namespace

// The first float under the name wins; a text under the same name is passed over and the search
// goes on.
float PrintRecord::number(std::string_view name) const {
    for (const auto& [key, value] : values)
        if (key == name)
            if (const float* f = std::get_if<float>(&value))
                return *f;
    return 0.0f;
}

std::string PrintRecord::text(std::string_view name) const {
    for (const auto& [key, value] : values)
        if (key == name)
            if (const std::string* s = std::get_if<std::string>(&value))
                return *s;
    return {};
}

// True for either kind, so it tells a stored 0 or empty text from a missing name.
bool PrintRecord::has(std::string_view name) const {
    for (const auto& entry : values)
        if (entry.first == name)
            return true;
    return false;
}

std::string serialise(const PrintRecord& record) {
    Writer w;
    w.line({"codigo", record.code});
    w.line({"origen", record.origin});
    // A copy, since headerFields takes a reference that can be written through and the record is
    // const.
    PrintHeader header = record.header;
    headerFields(header, [&](std::string_view name, const std::string& v) {
        w.line({"cabecera", name, v});
    });
    for (const auto& [name, value] : record.values) {
        if (const float* f = std::get_if<float>(&value))
            w.line({"numero", name, floatText(*f)});
        else
            w.line({"texto", name, std::get<std::string>(value)});
    }
    for (const auto& [code, text] : record.advice)
        w.line({"aviso", code, text});
    if (record.answer)
        w.line({"respuesta", record.answer->imposible ? "imposible" : "posible",
                record.answer->texto});
    PrintIdentification id = record.identification;
    identificationFields(id, [&](std::string_view name, const std::string& v) {
        // Empty identification fields are left out, unlike header ones. The parser leaves a
        // missing field empty, so the record comes back the same.
        if (!v.empty())
            w.line({"identificacion", name, v});
    });
    for (const std::string& foto : record.fotos)
        w.line({"foto", foto});
    if (!record.firma.empty())
        w.line({"firma", record.firma});
    if (!record.croquis.empty())
        w.line({"croquis", record.croquis});
    return w.text;
}

std::optional<PrintRecord> parsePrintRecord(std::string_view text) {
    if (text.substr(0, kFirstLine.size()) != kFirstLine)
        return std::nullopt;
    text.remove_prefix(kFirstLine.size());
    // Refuses a first line that merely starts alike: one ending in 12 instead of 1 passes the test
    // above, but a 2 follows where the line break should be.
    if (!text.empty() && text.front() != '\n')
        return std::nullopt;
    PrintRecord r;
    while (!text.empty()) {
        text.remove_prefix(1); // the line break before each line
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Stops at the line break, leaving it at the front for the next round to drop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
        std::vector<std::string> f;
        // Escapes are undone before the tag is looked at, so a bad escape refuses the record even
        // on a line with an unknown tag.
        for (const std::string& raw : splitTabs(line)) {
            std::optional<std::string> field = unescape(raw);
            if (!field)
                return std::nullopt;
            f.push_back(std::move(*field));
        }
        const std::string& tag = f[0];
        // Tag and field count must both fit. Repeated numero, texto, aviso and foto lines add
        // entries in order; a repeated codigo, origen, respuesta, firma or croquis line replaces
        // the earlier value.
        if (tag == "codigo" && f.size() == 2) {
            r.code = f[1];
        } else if (tag == "origen" && f.size() == 2) {
            r.origin = f[1];
        } else if (tag == "numero" && f.size() == 3) {
            const std::optional<float> v = parseFloat(f[2]);
            if (!v)
                return std::nullopt;
            r.values.emplace_back(f[1], *v);
        } else if (tag == "texto" && f.size() == 3) {
            r.values.emplace_back(f[1], f[2]);
        } else if (tag == "aviso" && f.size() == 3) {
            r.advice.emplace_back(f[1], f[2]);
        } else if (tag == "respuesta" && f.size() == 3 &&
                   (f[1] == "imposible" || f[1] == "posible")) {
            r.answer = PrintAnswer{f[2], f[1] == "imposible"};
        } else if (tag == "foto" && f.size() == 2) {
            r.fotos.push_back(f[1]);
        } else if (tag == "firma" && f.size() == 2) {
            r.firma = f[1];
        } else if (tag == "croquis" && f.size() == 2) {
            r.croquis = f[1];
        } else if ((tag == "cabecera" || tag == "identificacion") && f.size() == 3) {
            // A field of a later version is skipped.
            const auto take = [&](std::string_view name, std::string& field) {
                if (name == f[1])
                    field = f[2];
            };
            if (tag == "cabecera")
                headerFields(r.header, take);
            else
                identificationFields(r.identification, take);
        } else {
            // A known line of the wrong shape is damage; a line of a later version is skipped.
            static constexpr std::string_view kTags[] = {
                "codigo",   "origen",         "numero", "texto", "aviso",  "respuesta",
                "cabecera", "identificacion", "foto",   "firma", "croquis"};
            // A tag handled above must also be listed here, or its malformed lines would be
            // skipped as unknown. As it is listed, foto with three fields refuses the record.
            for (std::string_view t : kTags)
                if (tag == t)
                    return std::nullopt;
        }
    }
    return r;
}

} // namespace trinca

/*
 * Builds the header of a printed report and turns advice into (code, text) pairs, either from a
 * calculation's own list or from one stored string. Both ways give the same shape, so a report can
 * show either.
 */
#include "calculators/PrintHeader.h"

#include "base/ReportKeys.h"
#include "platform/LocalTime.h"
#include "platform/Version.h"
#include "ui/App.h"

namespace trinca {

PrintHeader reportHeader(App& app, const std::string& method, const std::string& transport,
                         const std::string& loadType, const std::string& surface) {
    PrintHeader h;
    h.metodo = method;
    h.transporte = transport;
    h.tipoCarga = loadType;
    h.superficie = surface;
    h.fecha = formatLocalDateTime(app.platform().wallClock());
    h.version = std::string(kVersion);
    return h;
}

std::vector<std::pair<std::string, std::string>> reportAdvice(const std::vector<Aviso>& avisos) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Aviso& a : avisos) {
        std::string clean = a.texto; // one advice is one line
        // Tabs and line breaks become spaces, because storedAdvice reads those two characters as
        // separators.
        for (char& c : clean)
            if (c == '\n' || c == '\t')
                c = ' ';
        out.emplace_back(a.codigo, std::move(clean));
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> storedAdvice(const std::string& stored) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t start = 0;
    while (start < stored.size()) {
        std::size_t end = stored.find('\n', start);
        if (end == std::string::npos)
            end = stored.size();
        const std::string line = stored.substr(start, end - start);
        // Only the first tab splits: "A", tab, "b", tab, "c" gives the code "A" and a text that
        // keeps the second tab. A line without a tab gets an empty code, and an empty line is
        // dropped.
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            out.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        else if (!line.empty())
            out.emplace_back(std::string(), line);
        start = end + 1;
    }
    return out;
}

} // namespace trinca

#include "calculators/PrintHeader.h"

#include "base/ReportKeys.h"
#include "platform/LocalTime.h"
#include "platform/Version.h"
#include "ui/App.h"

namespace trinca {

void storeReportHeader(App& app, const std::string& method, const std::string& transport,
                       const std::string& loadType, const std::string& surface) {
    namespace k = reportkeys;
    PreferenceStore& prefs = app.prefs();
    prefs.setString(k::kMetodoInforme, method);
    prefs.setString(k::kTransporteInforme, transport);
    prefs.setString(k::kTipoCargaInforme, loadType);
    prefs.setString(k::kSuperficieInforme, surface);
    prefs.setString(k::kFechaInforme, formatLocalDateTime(app.platform().wallClock()));
    prefs.setString(k::kVersionInforme, std::string(kVersion));
}

void storeReportAdvice(App& app, const std::vector<std::pair<std::string, std::string>>& advice) {
    std::string text;
    for (const auto& [code, line] : advice) {
        std::string clean = line; // one advice is one line
        for (char& c : clean)
            if (c == '\n' || c == '\t')
                c = ' ';
        text += (text.empty() ? "" : "\n") + code + "\t" + clean;
    }
    app.prefs().setString(reportkeys::kAvisosInforme, text);
}

std::vector<std::pair<std::string, std::string>> storedAdvice(const std::string& stored) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t start = 0;
    while (start < stored.size()) {
        std::size_t end = stored.find('\n', start);
        if (end == std::string::npos)
            end = stored.size();
        const std::string line = stored.substr(start, end - start);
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

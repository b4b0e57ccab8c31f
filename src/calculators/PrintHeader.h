#pragma once

#include <string>
#include <utility>
#include <vector>

namespace trinca {

class App;

// Stores what the report's header shows, as a print action hands it over: the method's name,
// the transport mode (empty on the road), the load type and the surface pair chosen, the moment of
// the print and the version.
void storeReportHeader(App& app, const std::string& method, const std::string& transport,
                       const std::string& loadType, const std::string& surface);

// Stores the advice the calculation gave, as (code, text) pairs, for the report to show.
void storeReportAdvice(App& app, const std::vector<std::pair<std::string, std::string>>& advice);

// The advice stored with a report, as (code, text) pairs.
std::vector<std::pair<std::string, std::string>> storedAdvice(const std::string& stored);

} // namespace trinca

#pragma once

#include <string>

namespace trinca {

class App;

// Stores what the report's header shows, as a print action hands it over: the method's name,
// the load type and the surface pair chosen, the moment of the print and the version.
void storeReportHeader(App& app, const std::string& method, const std::string& loadType,
                       const std::string& surface);

} // namespace trinca

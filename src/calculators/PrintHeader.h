#pragma once

#include "base/Aviso.h"
#include "platform/PrintRecord.h"

#include <string>
#include <utility>
#include <vector>

namespace trinca {

class App;

// What the report's header shows, as a print action makes it: the method's name, the transport
// mode (empty on the road), the load type and the surface pair chosen, the moment of the print
// and the version.
PrintHeader reportHeader(App& app, const std::string& method, const std::string& transport,
                         const std::string& loadType, const std::string& surface);

// The advice the calculation gave, as (code, text) pairs, one line each.
std::vector<std::pair<std::string, std::string>> reportAdvice(const std::vector<Aviso>& avisos);

// The advice a print made before prints were records stored for its report, as (code, text)
// pairs.
std::vector<std::pair<std::string, std::string>> storedAdvice(const std::string& stored);

} // namespace trinca

/*
 * Puts the header values in the preference store under fixed keys, so each print replaces the
 * values of the one before. The date is kept as text already formatted in local time.
 */
#include "report/ReportHeader.h"

#include "platform/LocalTime.h"
#include "platform/Version.h"
#include "report/ReportKeys.h"
#include "ui/App.h"

namespace trinca {

void storeReportHeader(App& app, const std::string& method, const std::string& loadType,
                       const std::string& surface) {
    namespace k = reportkeys;
    PreferenceStore& prefs = app.prefs();
    prefs.setString(k::kMetodoInforme, method);
    prefs.setString(k::kTipoCargaInforme, loadType);
    prefs.setString(k::kSuperficieInforme, surface);
    prefs.setString(k::kFechaInforme, formatLocalDateTime(app.platform().wallClock()));
    prefs.setString(k::kVersionInforme, std::string(kVersion));
}

} // namespace trinca

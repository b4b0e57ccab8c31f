#pragma once

#include "platform/ReportDocument.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace trinca {

// A report printed to A4 pages: vector drawing with the text kept as text, so that it can be
// selected, searched and copied in any PDF reader.
class ReportPdf {
  public:
    static QByteArray render(const ReportDocument& report);
    // Replaces the file whole (never half a PDF on disk). Returns "" when it is written, else
    // why not, for the user.
    static std::string write(const ReportDocument& report, const QString& path);
};

} // namespace trinca

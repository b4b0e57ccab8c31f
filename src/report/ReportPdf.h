#pragma once

#include "platform/ReportDocument.h"
#include "report/PdfDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace trinca {

// What a report's PDF says of the record it was printed from: the number of its history entry
// (0 when it has none) and the SHA-256 of the record (hex), of which the footer shows the start.
struct ReportSeal {
    std::int64_t number = 0;
    std::string recordHash;
};

// The report's A4 pages: the first holds the answer (title, header, identification, result, its
// words, advice and notes) and the signature, the next the data and the formula development,
// the last the photos. `created` is the print's time.
pdf::Document reportPages(const ReportDocument& report, std::optional<std::int64_t> created);

// Writes on every page, at the bottom, the seal and "Página N de M".
void addFooters(pdf::Document& document, const ReportSeal& seal);

// The report's PDF file: its pages with their footers.
std::string reportPdf(const ReportDocument& report, const ReportSeal& seal,
                      std::optional<std::int64_t> created);

// The start of a record's hash that the footer shows.
std::string shortHash(const std::string& recordHash);

} // namespace trinca

#pragma once

#include "platform/History.h"

#include <string>
#include <string_view>
#include <vector>

namespace trinca {

// What checking a PDF file against the history says, in the user's words, and the exit status
// of `trinca-cli verificar`.
struct PdfVerdict {
    enum Status {
        Recorded = 0,    // the file is a recorded print's and the chain is intact
        NotRecorded = 1, // no entry recorded these bytes
        Unreadable = 2,  // the file could not be read (a usage error)
        ChainBroken = 3, // the file is a recorded print's, but the chain is broken
    };
    Status status = NotRecorded;
    std::vector<std::string> lines; // what the file is, then how the chain stands
};

PdfVerdict verifyPdf(History& history, std::string_view pdfBytes);

// A verdict for a file that could not be read, and why.
PdfVerdict unreadablePdf(const std::string& why);

} // namespace trinca

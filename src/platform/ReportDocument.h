#pragma once

#include "platform/Signature.h"

#include <string>
#include <utility>
#include <vector>

namespace trinca {

// The parts a calculation report is made of, in the order they are shown.
// Identification: who and what the print is about, as the user gave it (empty when nothing was).
enum class ReportBlockKind {
    Title,
    Header,
    Identification,
    Data,
    Formula,
    Result,
    Words,
    Advice,
    Notes
};

struct ReportBlock {
    ReportBlockKind kind = ReportBlockKind::Data;
    std::string text; // lines separated by '\n'
};

// A finished report: what the report screen shows and what a front end prints to paper. Built
// once by the core; every rendering draws these blocks and builds no text of its own.
// A photo attached to the report: a JPEG as the data folder keeps it.
struct ReportPhoto {
    std::string file; // its name in the data folder
    std::string jpeg;
    int width = 0;
    int height = 0;
};

// The sketch of the arrangement: the method's instruction drawing with the print's values
// written on it. Made from the record; the drawing's text is read when the PDF is made.
struct ReportSketch {
    std::string picture; // the shipped picture, "micro/micro_ADD_00.svg"; empty: no sketch
    std::string svg;     // its text, once read; empty: the PDF has no sketch page
    std::string caption; // the method and the load type
    // A label of the drawing ("α") and what is written in its place ("α = 70°").
    std::vector<std::pair<std::string, std::string>> marks;
    std::string answer;      // the answer written on the drawing; empty: the print recorded none
    bool impossible = false; // no number of lashings holds the load
    std::vector<std::string> lines; // under the drawing: the angles, STF and LC
};

struct ReportDocument {
    std::vector<ReportBlock> blocks;
    // What the user added on the report screen: at most four photos, and a signature.
    std::vector<ReportPhoto> photos;
    Signature signature;
    std::string signer; // the driver's name, written under the signature
    ReportSketch sketch;

    // The text of the first block of that kind, or "" when there is none.
    const std::string& text(ReportBlockKind kind) const {
        static const std::string none;
        for (const ReportBlock& b : blocks)
            if (b.kind == kind)
                return b.text;
        return none;
    }
};

} // namespace trinca

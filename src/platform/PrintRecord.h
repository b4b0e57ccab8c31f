#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace trinca {

// Who and what a print is about, as the user gave it on the report screen; every line optional.
struct PrintIdentification {
    std::string matriculaTractora; // tractor (or lorry) plate
    std::string matriculaRemolque; // trailer plate
    std::string carroceria;        // body code of the vehicle (EN 12642 L, XL, …)
    std::string referenciaCarga;   // delivery note or description of the load
    std::string lugar;             // where the load was checked
    std::string conductor;         // the driver's name

    bool empty() const {
        return matriculaTractora.empty() && matriculaRemolque.empty() && carroceria.empty() &&
               referenciaCarga.empty() && lugar.empty() && conductor.empty();
    }
    bool operator==(const PrintIdentification&) const = default;
};

// What the report's header names besides its fixed lines, as the print saw it.
struct PrintHeader {
    std::string metodo;     // the method's full name
    std::string transporte; // the transport mode; empty on the road
    std::string tipoCarga;  // the load type chosen
    std::string superficie; // the surface pair and its µ
    std::string rozamiento; // the µ typed by hand, as the report writes it; empty when none
    std::string fecha;      // local time of the print, day/month/year hh:mm
    std::string version;    // the application's version

    bool operator==(const PrintHeader&) const = default;
};

// The answer the calculator gave, as it showed it (without its sign).
struct PrintAnswer {
    std::string texto;
    bool imposible = false; // no number of lashings holds the load

    bool operator==(const PrintAnswer&) const = default;
};

// One value handed from a calculator to its report: a figure, or a text the calculator wrote.
using PrintValue = std::variant<float, std::string>;

// One print, whole: what the report screen, its image and PDF, and the history row are drawn
// from. A print is kept as this record, and shows the same however often it is opened again.
struct PrintRecord {
    std::string code;   // the report code
    std::string origin; // the method code that printed, where calculators share a report code
    PrintHeader header;
    // The inputs before the computation and the results after it, under the names of the
    // hand-off keys that carry them, in the order the report reads them.
    std::vector<std::pair<std::string, PrintValue>> values;
    std::vector<std::pair<std::string, std::string>> advice; // (code, text) shown with the result
    std::optional<PrintAnswer> answer; // absent in prints made before answers existed
    PrintIdentification identification;
    // What the user added on the report screen: the photos (file names in the data folder, at
    // most four) and the signature in its stored form (platform/Signature.h).
    std::vector<std::string> fotos;
    std::string firma;
    // The drawing its sketch shows, chosen when it was printed ("micro/micro_ADD_00.svg"); none
    // in prints made before sketches, whose PDF keeps its pages.
    std::string croquis;

    // A value as the report reads it: a missing name, or a value of the other kind, reads as
    // 0 or "", as a hand-off key never written.
    float number(std::string_view name) const;
    std::string text(std::string_view name) const;
    bool has(std::string_view name) const;

    bool operator==(const PrintRecord&) const = default;
};

// The record as one text, the same bytes for the same record, every figure bit for bit. Lines of
// tab-separated fields; tabs, line breaks and backslashes escaped.
std::string serialise(const PrintRecord& record);

// The record read back, or nothing when the text is not one (another format, a damaged line).
std::optional<PrintRecord> parsePrintRecord(std::string_view text);

} // namespace trinca

#pragma once

// The preference keys through which a print hands its report what every report reads: the
// report code, the printing method where calculators share a code, and what the header, advice
// and answer showed before prints were records. Each method's own keys are its unit's
// (calculators/methods/XYZ, its report's key list).
namespace trinca::reportkeys {

inline constexpr const char* kImpresion = "impresion"; // report code: "ADD", "AEB", "APR", "AS"

// Which of the two calculators made the last "AS" print: its method code. Anything but the
// ASEVL code (an unset key included) reads as the AS calculator.
inline constexpr const char* kOrigenAS = "impresionOrigen";

// What the report's header, advice and answer showed, as prints wrote them before each print was
// one record (the print action now hands them to its report in the record). Read only to open
// those prints' history entries, and a report that opens without a print action.
inline constexpr const char* kMetodoInforme = "informeMetodo"; // the method's full name
// The transport mode, or empty for the road.
inline constexpr const char* kTransporteInforme = "informeTransporte";
inline constexpr const char* kTipoCargaInforme = "informeTipoCarga";   // the load type chosen
inline constexpr const char* kSuperficieInforme = "informeSuperficie"; // the surface pair and µ
// The µ the calculation used, as the report writes it, when it differs from the chosen surface's
// (typed by hand); empty otherwise.
inline constexpr const char* kRozamientoInforme = "informeRozamiento";
inline constexpr const char* kFechaInforme = "informeFecha";     // local time, day/month/year hh:mm
inline constexpr const char* kVersionInforme = "informeVersion"; // the application's version
// The advice shown with the result: one line per advice, its code and its text apart by a tab.
inline constexpr const char* kAvisosInforme = "informeAvisos";
// What the calculator's blocking section credited, one line; empty with no blocking.
inline constexpr const char* kBloqueoInforme = "informeBloqueo";
// The calculation's answer as its calculator showed it (without the sign), and 1 when no number
// holds the load ("si", else "no"); a report printed before answers existed has neither.
inline constexpr const char* kRespuestaInforme = "informeRespuesta";
inline constexpr const char* kRespuestaImposible = "informeRespuestaImposible";

} // namespace trinca::reportkeys

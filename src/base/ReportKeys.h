#pragma once

// The preference keys through which a calculator's print action hands its values to the report
// screen. The report reads nothing else, so this list is the whole contract between the two.
namespace trinca {

// Which formula a report develops. ASEVL prints under the report code "AS" but has a layout of
// its own: it computes only the longitudinal tipping case.
enum class ReportLayout { AEB, ADD, APR, AS, ASEVL, ASED, ADR, COMPLETA };

} // namespace trinca

namespace trinca::reportkeys {

inline constexpr const char* kImpresion = "impresion"; // report code: "ADD", "AEB", "APR", "AS"

inline constexpr const char* kCodeADD = "ADD";
inline constexpr const char* kCodeAEB = "AEB";
inline constexpr const char* kCodeAPR = "APR";
inline constexpr const char* kCodeAS = "AS";
inline constexpr const char* kCodeCOMPLETA = "COMPLETA";

// The whole-load check hands over its report's blocks as texts: its list of groups has no fixed
// set of values.
inline constexpr const char* kDatosCOMPLETA = "completaDatos";
inline constexpr const char* kBalanceCOMPLETA = "completaBalance";
inline constexpr const char* kResultadoCOMPLETA = "completaResultado";

inline constexpr const char* kRozamientoADD = "rozamientoADD";
inline constexpr const char* kMasaADD = "masaADD";
inline constexpr const char* kAnguloA1ADD = "anguloA1ADD";
inline constexpr const char* kAnguloA2ADD = "anguloa2ADD";
inline constexpr const char* kResultadoValorADD = "add_resultado";
inline constexpr const char* kResultadoADD = "resultadoADD";

inline constexpr const char* kRozamientoAEB = "rozamientoAEB";
inline constexpr const char* kMasaAEB = "masaAEB";
inline constexpr const char* kAnguloA1AEB = "anguloA1AEB";
inline constexpr const char* kAnguloA2AEB = "anguloa2AEB";
inline constexpr const char* kLCAEB = "LCAmarreAEB";
inline constexpr const char* kResultadoValorAEB = "resultadoAEB_valor";
inline constexpr const char* kResultadoAEB = "resultadoAEB";

inline constexpr const char* kRozamientoAPR = "rozamientoAPR";
inline constexpr const char* kMasaAPR = "masaAPR";
inline constexpr const char* kAnguloAAPR = "anguloaAPR";
inline constexpr const char* kAnguloBAPR = "angulobAPR";
inline constexpr const char* kLCAPR = "LCAmarreAPR";
inline constexpr const char* kResultadoValorAPR = "resultadoAPR_valor";
inline constexpr const char* kResultadoAPR = "resultadoAPR";

// Shared by the AS and ASEVL calculators, which both print the "AS" report.
inline constexpr const char* kRozamientoAS = "rozamientoAS";
inline constexpr const char* kMasaAS = "masaAS";
inline constexpr const char* kAnguloA1AS = "anguloA1AS";
inline constexpr const char* kAlto = "alto";
inline constexpr const char* kAncho = "ancho";
inline constexpr const char* kLargo = "largo";
inline constexpr const char* kResultadoAS = "resultadoAS";

// Written by the AS calculator only.
inline constexpr const char* kSTF = "STF";
inline constexpr const char* kLC = "LC";
inline constexpr const char* kAsevl = "asevl_resultado";
inline constexpr const char* kAsevt1 = "asevt1_resultado";
inline constexpr const char* kAsevt2 = "asevt2_resultado";
inline constexpr const char* kAsedl = "asedl_resultado";
inline constexpr const char* kAsedt = "asedt_resultado";

// Written by the ASEVL calculator only. Its strengths and its result get keys of their own so
// that neither report ever shows a figure the other calculator computed for a different load.
inline constexpr const char* kSTFASEVL = "LCAmarreAS";
inline constexpr const char* kLCASEVL = "LCAmarreAS2";
inline constexpr const char* kResultadoValorASEVL = "resultadoASEVL_valor";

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

// Top-over lashing against sliding (report code "ASED", report screen "ImpresionASED").
inline constexpr const char* kCodeASED = "ASED";
inline constexpr const char* kRozamientoASED = "rozamientoASED";
inline constexpr const char* kMasaASED = "masaASED";
inline constexpr const char* kAnguloASED = "anguloASED";
inline constexpr const char* kSTFASED = "STFASED";
inline constexpr const char* kResultadoValorASED = "resultadoASED_valor";

// Direct straight lashing (report code "ADR", report screen "ImpresionADR"): the LC each
// lashing needs with the load blocked longitudinally, blocked transversely and not blocked.
inline constexpr const char* kCodeADR = "ADR";
inline constexpr const char* kRozamientoADR = "rozamientoADR";
inline constexpr const char* kMasaADR = "masaADR";
inline constexpr const char* kAnguloADR = "anguloADR";
inline constexpr const char* kResultadoLongADR = "resultadoADR_long";
inline constexpr const char* kResultadoTransvADR = "resultadoADR_transv";
inline constexpr const char* kResultadoSinADR = "resultadoADR_sin";

} // namespace trinca::reportkeys

#pragma once

namespace trinca::screens {

// Screens loaded by a fixed name. The per-method help, instruction and sheet screens are named
// in the calculator table, the calculators by "Screen" + method code, the reports by
// "Impresion" + report code.
inline constexpr const char* kArranque = "InicioVacio";
inline constexpr const char* kStartNueva = "StartNueva";
inline constexpr const char* kMenuPrincipal = "MenuPrincipal";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kAvisoLegal = "AvisoLegal";
inline constexpr const char* kDemoCanvas = "Demo_CanvasUI";
inline constexpr const char* kSeleccionAmarres = "SeleccionAmarres";
inline constexpr const char* kSeleccionAmarresFree = "SeleccionAmarresFree";
inline constexpr const char* kSeleccionAmarresPro = "SeleccionAmarresPro";
inline constexpr const char* kHistorial = "Historial";
inline constexpr const char* kAyudaReducir = "AyudaReducir";
inline constexpr const char* kPdfBloqueo = "PDF_Bloqueo";
inline constexpr const char* kPdfAvisoLegal = "PDF_AvisoLegal";
inline constexpr const char* kPdfGuia = "PDF_GuiaQuesna";
inline constexpr const char* kBusquedaFichas = "BusquedaFichas";
inline constexpr const char* kPdfFicha = "PDF_Ficha";
inline constexpr const char* kAjustes = "Ajustes";
inline constexpr const char* kMisAmarres = "MisAmarres";

} // namespace trinca::screens

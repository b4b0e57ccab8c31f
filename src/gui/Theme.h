#pragma once

#include "base/Element.h"

#include <QString>

class QApplication;
class QWidget;

namespace trinca {

// The colours of one theme, by what they are for.
struct Palette {
    const char* fondo;          // the page
    const char* superficie;     // fields, rows, cards
    const char* texto;          // what the user reads
    const char* leyenda;        // captions and secondary text
    const char* pista;          // why a control is off
    const char* error;          // what is wrong with an entry
    const char* fondoError;     // behind a wrong entry
    const char* acento;         // buttons, titles, links
    const char* acentoTexto;    // text on the accent
    const char* acentoPulsado;  // a button being pressed
    const char* borde;          // the outline of fields and rows
    const char* resultado;      // the result's text
    const char* fondoResultado; // behind the result and the bar
    const char* bordeResultado; // the result's outline
    const char* barra;          // the title bar
    const char* barraTexto;     // text on the title bar
    const char* foco;           // the ring of the focused button, drawn on the accent
    const char* plegable;       // a folded group's title
    const char* apagado;        // a button that is off
    const char* apagadoTexto;   // text of a button that is off
    const char* nota;           // behind a notice to the user
    const char* notaTexto;      // text of a notice
};

// Colours, fonts and spacing of the application, in one place.
class Theme {
  public:
    static constexpr int kTouchTarget = 48; // minimum height of anything the user taps
    static constexpr int kSpacing = 12;
    static constexpr int kMargin = 16;
    static constexpr int kPhoneWidth = 412;
    static constexpr int kPhoneHeight = 915;

    // Which theme: light or dark as the system says, or high contrast as the user chose.
    struct Look {
        bool dark = false;
        bool highContrast = false;
        bool operator==(const Look&) const = default;
    };

    static const Palette& palette(Look look);
    // Font, style sheet and palette for the whole application.
    static void apply(QApplication& app, Look look);
    static void apply(QApplication& app) { apply(app, Look()); }
    // Whether the system's colour scheme is dark, from the palette its platform gives (the
    // application's own set aside for the look).
    static bool systemPrefersDark(QApplication& app);
    // While it lives, `widget` and what it holds are drawn in the light theme, whatever the
    // application's look (nothing changes when that is light already).
    class LightFor {
      public:
        LightFor(QWidget* widget, Look look);
        ~LightFor();
        LightFor(const LightFor&) = delete;
        LightFor& operator=(const LightFor&) = delete;

      private:
        QWidget* widget_ = nullptr;
    };
    // The style-sheet class of a presentation hint ("titulo", "resultado", …).
    static QString styleClass(Style style);
};

} // namespace trinca

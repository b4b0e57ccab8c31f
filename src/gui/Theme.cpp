/*
 * Turns a Look into the colours, font and style sheet of the application. palette() picks one of
 * three fixed colour tables, styleSheet() fills it into the one template, and widgetPalette() puts
 * the same colours into a QPalette. apply() sets both on the whole application, while LightFor
 * sets the light versions on a single widget for as long as the LightFor object lives.
 * systemPrefersDark() has to lift the application's palette for a moment to see the platform's. A
 * new colour needs a value in each table and an entry in the list of styleSheet() before the
 * template can use it.
 */
#include "gui/Theme.h"

#include <QApplication>
#include <QFont>
#include <QLayout>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace trinca {

namespace {

// Road-sign blue on white, a warm accent for results; text at least 7:1 on what it stands on,
// outlines at least 3:1, in every theme (the widget tests measure it).
constexpr Palette kLight = {.fondo = "#f5f7fa",
                            .superficie = "#ffffff",
                            .texto = "#1d2733",
                            .leyenda = "#3e4a57",
                            .pista = "#6b3a00",
                            .error = "#9f1d16",
                            .fondoError = "#fdf1f0",
                            .acento = "#0b4f8a",
                            .acentoTexto = "#ffffff",
                            .acentoPulsado = "#083a66",
                            .borde = "#6b7886",
                            .resultado = "#6e2e00",
                            .fondoResultado = "#fff1e0",
                            .bordeResultado = "#b06a1f",
                            .barra = "#0b4f8a",
                            .barraTexto = "#ffffff",
                            .foco = "#ffc46b",
                            .plegable = "#e8edf2",
                            .apagado = "#c9d1d9",
                            .apagadoTexto = "#1d2733",
                            .nota = "#fff4ce",
                            .notaTexto = "#3d2e00"};
// For the night: light text on near black, the accent turned pale so it still reads.
constexpr Palette kDark = {.fondo = "#11161c",
                           .superficie = "#1b222a",
                           .texto = "#e8edf2",
                           .leyenda = "#c3ccd6",
                           .pista = "#ffcf8a",
                           .error = "#ffb4ab",
                           .fondoError = "#3a1a18",
                           .acento = "#9ccbff",
                           .acentoTexto = "#08192b",
                           .acentoPulsado = "#c4e0ff",
                           .borde = "#8796a6",
                           .resultado = "#ffd2a6",
                           .fondoResultado = "#2d1f12",
                           .bordeResultado = "#b07a45",
                           .barra = "#0d2a45",
                           .barraTexto = "#ffffff",
                           .foco = "#08192b",
                           .plegable = "#222b35",
                           .apagado = "#3a4450",
                           .apagadoTexto = "#e8edf2",
                           .nota = "#3d2e00",
                           .notaTexto = "#fff4ce"};
// For sunlight: black on white, black outlines, the accent as dark as it goes.
constexpr Palette kContrast = {.fondo = "#ffffff",
                               .superficie = "#ffffff",
                               .texto = "#000000",
                               .leyenda = "#1a1a1a",
                               .pista = "#4d2800",
                               .error = "#8a0000",
                               .fondoError = "#fff0f0",
                               .acento = "#00366b",
                               .acentoTexto = "#ffffff",
                               .acentoPulsado = "#001f40",
                               .borde = "#000000",
                               .resultado = "#000000",
                               .fondoResultado = "#ffe3b3",
                               .bordeResultado = "#000000",
                               .barra = "#000000",
                               .barraTexto = "#ffffff",
                               .foco = "#ffc46b",
                               .plegable = "#ffffff",
                               .apagado = "#474747",
                               .apagadoTexto = "#ffffff",
                               .nota = "#ffe3b3",
                               .notaTexto = "#000000"};

// Sizes for reading at arm's length; @name@ is the colour of that name in the theme, @linea@
// the width of outlines (wider in high contrast).
const char* const kStyleSheet = R"(
QWidget { color: @texto@; font-size: 17px; }
#pagina, QScrollArea, QScrollArea > QWidget > QWidget { background: @fondo@; }
#barraTitulo { background: @barra@; }
#barraTitulo QLabel { color: @barraTexto@; font-size: 20px; font-weight: bold; }
#barraTitulo QToolButton { color: @barraTexto@; background: transparent; border: none;
  font-size: 28px; min-width: 48px; min-height: 48px; }
#barraTitulo QToolButton:pressed { background: @acentoPulsado@; border-radius: 24px; }
#aviso { background: @nota@; color: @notaTexto@; }
QWidget[estilo="imagen"] { background: @placa@; border-radius: 8px; }
QWidget[estilo="firma"] { background: @superficie@; border: @linea@ solid @borde@; border-radius: 8px; }
QLabel[estilo="titulo"] { font-size: 24px; font-weight: bold; color: @acento@; }
QLabel[estilo="encabezado"] { font-size: 20px; font-weight: bold; color: @acento@; }
QLabel[estilo="parrafo"] { font-size: 17px; }
QLabel[estilo="resultado"] { font-size: 21px; font-weight: bold; color: @resultado@;
  background: @fondoResultado@; border: @linea@ solid @bordeResultado@; border-radius: 8px;
  padding: 10px; }
QLabel[estilo="leyenda"] { font-size: 15px; color: @leyenda@; }
QLabel[estilo="pista"] { font-size: 14px; color: @pista@; }
QLabel[estilo="error"] { font-size: 14px; color: @error@; }
QLineEdit[error="true"] { border: @linea@ solid @error@; border-bottom: 3px solid @error@;
  background: @fondoError@; }
QPushButton { min-height: 48px; border-radius: 8px; padding: 0 16px; font-size: 18px;
  background: @acento@; color: @acentoTexto@; border: none; }
QPushButton:pressed { background: @acentoPulsado@; }
QPushButton:disabled { background: @apagado@; color: @apagadoTexto@; }
QPushButton:focus { border: 3px solid @foco@; }
QPushButton[estilo="secundario"] { background: @superficie@; color: @acento@;
  border: 2px solid @acento@; }
QPushButton[estilo="enlace"] { background: transparent; border: none; color: @acento@; }
QPushButton[estilo="entrada"] { background: @superficie@; color: @texto@;
  border: @linea@ solid @borde@; border-radius: 10px; font-size: 18px; font-weight: bold; }
QPushButton[estilo="entrada"]:pressed { background: @plegable@; }
QPushButton[estilo="fila"] { background: @superficie@; border: @linea@ solid @borde@;
  border-radius: 6px; color: @texto@; font-size: 17px; }
QPushButton[estilo="secundario"]:focus, QPushButton[estilo="enlace"]:focus,
QPushButton[estilo="entrada"]:focus, QPushButton[estilo="fila"]:focus,
QPushButton[estilo="ayuda"]:focus, QPushButton[estilo="plegable"]:focus {
  border: 3px solid @texto@; }
QLineEdit, QComboBox { min-height: 48px; border: @linea@ solid @borde@; border-radius: 6px;
  padding: 0 10px; background: @superficie@; color: @texto@; font-size: 18px;
  selection-background-color: @acento@; selection-color: @acentoTexto@; }
QLineEdit:focus, QComboBox:focus { border: 2px solid @acento@; }
QComboBox { padding: 0 44px 0 10px; font-size: 16px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 44px;
  border: none; }
QComboBox::down-arrow { image: url(@flecha@); width: 16px; height: 16px; }
QComboBox QAbstractItemView { font-size: 18px; background: @superficie@; color: @texto@;
  selection-background-color: @acento@; selection-color: @acentoTexto@; }
QComboBox QAbstractItemView::item { min-height: 48px; }
QCheckBox { min-height: 48px; font-size: 17px; }
QCheckBox::indicator { width: 24px; height: 24px; border: 2px solid @borde@; border-radius: 4px;
  background: @superficie@; }
QCheckBox::indicator:checked { background: @acento@; border-color: @acento@; image: url(@marca@); }
QCheckBox:focus { color: @acento@; }
#barraResultado { background: @fondoResultado@; border-top: 2px solid @bordeResultado@; }
#ranuraBarra[apaisado="true"] #barraResultado { border-top: none;
  border-left: 2px solid @bordeResultado@; }
#barraResultado QLabel[estilo="resultado"] { font-size: 18px; padding: 0 4px; border: none;
  border-radius: 0; background: transparent; }
#barraResultado QLabel[estilo="parrafo"] { font-size: 15px; color: @leyenda@; }
#barraResultado QPushButton[estilo="enlace"] { font-size: 15px; padding: 0 4px; }
#barraResultado QLabel[estilo="respuesta"] { font-size: 28px; font-weight: bold; color: @texto@;
  padding: 0 4px; }
#barraResultado[conRespuesta="true"] QLabel[estilo="resultado"] { font-size: 15px; }
#ranuraBarra[bajo="true"] #barraResultado QLabel[estilo="respuesta"] { font-size: 18px; }
#ranuraBarra[bajo="true"] #barraResultado QLabel[estilo="resultado"] { font-size: 14px; }
#ranuraBarra[bajo="true"] #barraResultado QPushButton { font-size: 15px; }
#ranuraBarra[bajo="true"] #barraResultado QPushButton[estilo="enlace"] { min-height: 44px;
  font-size: 15px; }
#barraResultado QLabel[estilo="leyenda"] { font-size: 13px; color: @leyenda@; padding: 0 4px; }
QPushButton[estilo="ayuda"] { padding: 0; border-radius: 24px; background: @superficie@;
  color: @acento@; border: 2px solid @acento@; font-size: 22px; font-weight: bold; }
QPushButton[estilo="plegable"] { background: @plegable@; color: @leyenda@;
  border: 1px dashed @borde@; border-radius: 6px; font-size: 16px; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0; border: none; }
QScrollBar::handle:vertical { background: @borde@; min-height: 40px; border-radius: 4px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none;
  subcontrol-origin: margin; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QPdfView QScrollBar:vertical { width: 14px; }
QPdfView QScrollBar:horizontal { height: 14px; }
#herramientasPdf QPushButton { min-width: 48px; max-width: 48px; padding: 0; font-size: 22px; }
#herramientasPdf QLabel { font-size: 15px; }
)";

// Builds the sheet for one colour table. The two flags cover what the table does not hold:
// highContrast sets the outline width, while dark picks the icon files and puts a light plate
// behind the widgets styled `imagen`. The flags are not checked against the table, so the caller
// has to pass ones that fit it.
QString styleSheet(const Palette& p, bool highContrast, bool dark) {
    QString sheet = QString::fromLatin1(kStyleSheet);
    // The first of each pair is the name the template writes between @ signs. A name used in the
    // template but missing here would stay in the sheet as it is, and Qt could not parse that
    // rule.
    const std::pair<const char*, const char*> colours[] = {
        {"fondo", p.fondo},
        {"superficie", p.superficie},
        {"texto", p.texto},
        {"leyenda", p.leyenda},
        {"pista", p.pista},
        {"error", p.error},
        {"fondoError", p.fondoError},
        {"acento", p.acento},
        {"acentoTexto", p.acentoTexto},
        {"acentoPulsado", p.acentoPulsado},
        {"borde", p.borde},
        {"resultado", p.resultado},
        {"fondoResultado", p.fondoResultado},
        {"bordeResultado", p.bordeResultado},
        {"barra", p.barra},
        {"barraTexto", p.barraTexto},
        {"foco", p.foco},
        {"plegable", p.plegable},
        {"apagado", p.apagado},
        {"apagadoTexto", p.apagadoTexto},
        {"nota", p.nota},
        {"notaTexto", p.notaTexto},
        {"linea", highContrast ? "2px" : "1px"},
        {"flecha", dark ? ":/estilo/flecha-clara.svg" : ":/estilo/flecha.svg"},
        {"placa", dark ? "#f5f7fa" : "transparent"},
        {"marca", dark ? ":/estilo/marca-oscura.svg" : ":/estilo/marca.svg"},
    };
    // Both @ signs are part of the text replaced, so `fondo` does not touch @fondoError@ and the
    // order of the list does not matter. For example, `@linea@ solid @borde@` becomes `1px solid
    // #6b7886` with kLight, and `2px solid #000000` with kContrast and highContrast.
    for (const auto& [name, value] : colours)
        sheet.replace(QLatin1Char('@') + QLatin1String(name) + QLatin1Char('@'),
                      QLatin1String(value));
    return sheet;
}

// What the style sheet does not reach (pop-ups, the PDF viewer's frame) takes these.
QPalette widgetPalette(const Palette& p) {
    QPalette palette;
    // setColor() without a colour group sets the role for active, inactive and disabled widgets
    // alike. A disabled widget therefore gets no greyed text from this palette; for buttons the
    // sheet's :disabled rule supplies the difference.
    auto set = [&palette](QPalette::ColorRole role, const char* colour) {
        palette.setColor(role, QColor(QLatin1String(colour)));
    };
    set(QPalette::Window, p.fondo);
    set(QPalette::WindowText, p.texto);
    set(QPalette::Base, p.superficie);
    set(QPalette::AlternateBase, p.plegable);
    set(QPalette::Text, p.texto);
    set(QPalette::Button, p.superficie);
    set(QPalette::ButtonText, p.texto);
    set(QPalette::Highlight, p.acento);
    set(QPalette::HighlightedText, p.acentoTexto);
    set(QPalette::ToolTipBase, p.superficie);
    set(QPalette::ToolTipText, p.texto);
    set(QPalette::PlaceholderText, p.leyenda);
    set(QPalette::Link, p.acento);
    // The roles set above are marked as set and win over inherited ones. Those left out, such as
    // Mid, which SignaturePad uses for its dashed line, are resolved by Qt.
    return palette;
}

} // namespace

const Palette& Theme::palette(Look look) {
    // High contrast wins when both flags are set; apply() follows the same order when it chooses
    // the icons. The tables are constants, so the returned reference stays valid for the whole
    // run.
    if (look.highContrast)
        return kContrast;
    return look.dark ? kDark : kLight;
}

// Tells whether the platform's own colours are dark, even after apply() has put a theme over them.
// With a palette set on the application, it is taken off, the platform's colours are read and the
// palette is put back, so the call has to be free to change the application's palette on the way.
bool Theme::systemPrefersDark(QApplication& app) {
    // Saved before anything is swapped, since app.palette() would no longer give it afterwards.
    const QPalette ours = app.palette();
    // The attribute tells whether the application has set a palette. If not, app.palette() already
    // is the platform's and there is nothing to lift or restore.
    const bool set = QCoreApplication::testAttribute(Qt::AA_SetPalette);
    if (set) {
        // A palette with no role of its own resolves to the platform's whole.
        QPalette none;
        none.setResolveMask(0);
        app.setPalette(none);
    }
    // Has to be read between the two setPalette() calls: before the first it would be the theme's
    // palette, after the second it is again.
    const QPalette system = app.palette();
    // Dark means that the window is darker than the text on it, which needs no fixed threshold. A
    // window of #11161c with text of #e8edf2 compares about 22 with 237 and is dark; #f5f7fa with
    // #1d2733 compares about 247 with 40 and is not. Equal values count as light.
    const bool dark =
        system.color(QPalette::Window).lightness() < system.color(QPalette::WindowText).lightness();
    // Without this the application would keep the platform's colours in its palette while its
    // style sheet still had the theme's.
    if (set)
        app.setPalette(ours);
    return dark;
}

// Dresses one widget, and the children that inherit from it, in the light theme while the rest of
// the application keeps its look. The destructor takes it off again, so the object's scope decides
// how long the widget stays light.
Theme::LightFor::LightFor(QWidget* widget, Look look) {
    // With no widget, or with the default look, nothing is changed. widget_ is assigned only after
    // this test, which is how the destructor knows whether there is anything to undo.
    if (!widget || look == Look())
        return;
    widget_ = widget;
    // A widget's own sheet wins over the application's, rule for rule.
    widget->setStyleSheet(styleSheet(kLight, false, false));
    // The sheet alone is not enough: what it does not style is painted from the palette, which
    // would still be the application's.
    widget->setPalette(widgetPalette(kLight));
    // The new sheet can change sizes, for instance outlines of 1px where high contrast has 2px.
    // activate() redoes the layout now instead of waiting for the event loop, so the geometry is
    // up to date when the constructor returns.
    if (widget->layout())
        widget->layout()->activate();
}

Theme::LightFor::~LightFor() {
    if (!widget_)
        return;
    // An empty sheet and a palette with no roles set make the widget inherit from the application
    // again. They do not bring back a sheet or palette the widget had of its own before, so
    // LightFor suits widgets that have neither.
    widget_->setStyleSheet(QString());
    widget_->setPalette(QPalette());
}

// Sets the look in a fixed order: style, font, palette, sheet. The style comes first because
// changing it can reset the application's palette. It may be called again to change the look, as
// each call replaces the font, the palette and the sheet.
void Theme::apply(QApplication& app, Look look) {
    // A style already named Fusion, in upper or lower case, is kept; any other is replaced. The
    // application takes ownership of the new style.
    if (!app.style() || app.style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        app.setStyle(QStyleFactory::create("Fusion"));
    // The same 17 pixels as the sheet's base rule for QWidget, so text that takes its size from
    // the font matches text that takes it from the sheet.
    QFont font("DejaVu Sans");
    font.setPixelSize(17);
    app.setFont(font);
    const Palette& p = palette(look);
    app.setPalette(widgetPalette(p));
    // The dark flag is dropped under high contrast because palette() has then returned kContrast,
    // a light table. With both flags set the sheet gets 2px outlines, the icons of the light theme
    // and a transparent plate.
    app.setStyleSheet(styleSheet(p, look.highContrast, look.dark && !look.highContrast));
}

// Reads the name as Latin-1, as styleSheet() does with its template.
QString Theme::styleClass(Style style) {
    return QString::fromLatin1(styleClassName(style));
}

} // namespace trinca

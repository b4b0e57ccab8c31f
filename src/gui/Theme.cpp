#include "gui/Theme.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace trinca {

namespace {
// Road-sign blue on white, a warm accent for results; sizes for reading at arm's length.
const char* const kStyleSheet = R"(
QWidget { color: #1d2733; font-size: 17px; }
#pagina, QScrollArea, QScrollArea > QWidget > QWidget { background: #f5f7fa; }
#barraTitulo { background: #0b4f8a; }
#barraTitulo QLabel { color: white; font-size: 20px; font-weight: bold; }
#barraTitulo QToolButton { color: white; background: transparent; border: none;
  font-size: 28px; min-width: 48px; min-height: 48px; }
#barraTitulo QToolButton:pressed { background: #083a66; border-radius: 24px; }
QLabel[estilo="titulo"] { font-size: 24px; font-weight: bold; color: #0b4f8a; }
QLabel[estilo="encabezado"] { font-size: 20px; font-weight: bold; color: #0b4f8a; }
QLabel[estilo="parrafo"] { font-size: 17px; }
QLabel[estilo="resultado"] { font-size: 21px; font-weight: bold; color: #7a3300;
  background: #fff1e0; border: 1px solid #f0b070; border-radius: 8px; padding: 10px; }
QLabel[estilo="leyenda"] { font-size: 15px; color: #44515f; }
QLabel[estilo="pista"] { font-size: 14px; color: #8a4b00; }
QLabel[estilo="error"] { font-size: 14px; color: #b3261e; }
QLineEdit[error="true"] { border: none; border-bottom: 2px solid #b3261e; background: #fdf1f0; }
QPushButton { min-height: 48px; border-radius: 8px; padding: 0 16px; font-size: 18px;
  background: #0b4f8a; color: white; border: none; }
QPushButton:pressed { background: #083a66; }
QPushButton:disabled { background: #b9c3cc; }
QPushButton:focus { border: 3px solid #f0a030; }
QPushButton[estilo="secundario"] { background: white; color: #0b4f8a; border: 2px solid #0b4f8a; }
QPushButton[estilo="enlace"] { background: transparent; border: none; color: #0b4f8a; }
QPushButton[estilo="entrada"] { background: white; color: #1d2733; border: 1px solid #c9d3dd;
  border-radius: 10px; font-size: 18px; font-weight: bold; }
QPushButton[estilo="entrada"]:pressed { background: #e8edf2; }
QPushButton[estilo="fila"] { background: white; border: 1px solid #c9d3dd; border-radius: 6px;
  color: #1d2733; font-size: 17px; }
QLineEdit, QComboBox { min-height: 48px; border: 1px solid #8795a3; border-radius: 6px;
  padding: 0 10px; background: white; font-size: 18px; }
QLineEdit:focus, QComboBox:focus { border: 2px solid #0b4f8a; }
QComboBox { padding: 0 44px 0 10px; font-size: 16px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 44px;
  border: none; }
QComboBox::down-arrow { image: url(:/estilo/flecha.svg); width: 16px; height: 16px; }
QComboBox QAbstractItemView { font-size: 18px; background: white; }
QComboBox QAbstractItemView::item { min-height: 48px; }
QCheckBox { min-height: 48px; font-size: 17px; }
QCheckBox::indicator { width: 28px; height: 28px; }
#barraResultado { background: #fff1e0; border-top: 2px solid #f0b070; }
#barraResultado QLabel[estilo="resultado"] { font-size: 18px; padding: 0 4px; border: none;
  border-radius: 0; background: transparent; }
#barraResultado QLabel[estilo="parrafo"] { font-size: 15px; color: #44515f; }
#barraResultado QLabel[estilo="respuesta"] { font-size: 28px; font-weight: bold; color: #1d2733;
  padding: 0 4px; }
#barraResultado[conRespuesta="true"] QLabel[estilo="resultado"] { font-size: 15px; }
#barraResultado QLabel[estilo="leyenda"] { font-size: 13px; color: #44515f; padding: 0 4px;
}
QPushButton[estilo="ayuda"] { padding: 0; border-radius: 24px; background: white; color: #0b4f8a;
  border: 2px solid #0b4f8a; font-size: 22px; font-weight: bold; }
QPushButton[estilo="plegable"] { background: #e8edf2; color: #44515f; border: 1px dashed #8795a3;
  border-radius: 6px; font-size: 16px; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0; border: none; }
QScrollBar::handle:vertical { background: #9aa5b1; min-height: 40px; border-radius: 4px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none;
  subcontrol-origin: margin; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QPdfView QScrollBar:vertical { width: 14px; }
QPdfView QScrollBar:horizontal { height: 14px; }
#herramientasPdf QPushButton { min-width: 48px; max-width: 48px; padding: 0; font-size: 22px; }
#herramientasPdf QLabel { font-size: 15px; }
)";
} // namespace

void Theme::apply(QApplication& app) {
    app.setStyle(QStyleFactory::create("Fusion"));
    QFont font("DejaVu Sans");
    font.setPixelSize(17);
    app.setFont(font);
    app.setStyleSheet(kStyleSheet);
}

QString Theme::styleClass(Style style) {
    return QString::fromLatin1(styleClassName(style));
}

} // namespace trinca

#pragma once

#include "platform/Signature.h"

#include <optional>
#include <string>
#include <vector>

namespace trinca {

// A signature pad takes strokes drawn with a finger or the mouse.
enum class ElementKind {
    TextField,
    DropDown,
    CheckBox,
    Label,
    Image,
    Button,
    RowList,
    PdfViewer,
    SignaturePad
};

// How a front end should present a label or button; the core never looks at it. An entry is
// one choice of a menu, with its picture and a line saying what it is for.
// An answer is a calculation's headline, in the largest type; a caption names what comes under it.
enum class Style {
    Normal,
    Title,
    Heading,
    Paragraph,
    Result,
    Answer,
    Caption,
    Primary,
    Secondary,
    Link,
    Entry
};

// The class a front end's style sheet gives a style: the desktop and the web page share the names.
constexpr const char* styleClassName(Style style) {
    switch (style) {
    case Style::Title:
        return "titulo";
    case Style::Heading:
        return "encabezado";
    case Style::Paragraph:
        return "parrafo";
    case Style::Result:
        return "resultado";
    case Style::Answer:
        return "respuesta";
    case Style::Caption:
        return "leyenda";
    case Style::Primary:
        return "principal";
    case Style::Secondary:
        return "secundario";
    case Style::Link:
        return "enlace";
    case Style::Entry:
        return "entrada";
    case Style::Normal:
        break;
    }
    return "normal";
}

struct Row {
    std::string text;
    std::string action; // the click handler every row carries
    // How a front end presents the row: the title in large type, the detail under it in small
    // type. An empty title shows the text as it is.
    std::string title;
    std::string detail;
    std::string value = {}; // what the row stands for, for its handler; never shown
};

struct PdfDocument {
    std::string subfolder;
    std::string file;
    int page = 0;
};

// One element of a screen: its name, kind and state. Handlers reach it by name only.
struct Element {
    std::string name;
    ElementKind kind = ElementKind::Label;
    Style style = Style::Normal;
    std::string caption;              // what the user reads beside a field
    std::string text;                 // field, label or button text
    std::vector<std::string> options; // drop-down entries
    int selected = 0;
    bool checked = false;
    std::string layoutImage; // the picture the screen layout gives an image element
    std::string image;       // resource path set by a handler; empty shows the layout's picture
    bool imageSet = false;
    // The image is a file of the writable data folder (a photo the user attached), not one of
    // the pictures the application ships.
    bool dataFile = false;
    bool visible = true;
    bool numeric = false;      // input fields that take a number
    std::string action;        // button tap, list or check box change
    std::string onTextChanged; // text fields
    std::string onEndEdit;     // text fields
    std::vector<Row> rows;     // scrolling list
    std::optional<PdfDocument> document;
    std::string hint;   // short explanation shown under a disabled control, set by a front end
    std::string detail; // a button's second, smaller line: what it is for
    std::string icon;   // resource path of the picture beside a button
    // Where a front end puts the element: in the bar at the bottom of the window that never
    // scrolls away; beside the field this help button explains; in a group folded under a title
    // (the screen names the groups), shown when the user opens it.
    bool docked = false;
    std::string helpFor;
    std::string fold;
    // What is wrong with the field's entry, shown under it until the next valid entry.
    std::string error;
    bool enabled = true;
    // A button that asks the user for a picture (the camera, a file chooser) rather than acting
    // at once; the picture reaches its action through App::userPhoto.
    bool photo = false;
    // What a signature pad holds.
    Signature signature;
};

} // namespace trinca

/*
 * Builds Element values for screen declarations. Each function starts from a default Element, sets
 * its kind and the few members that kind uses, and leaves the rest at Element's own defaults.
 * Strings are taken by value and moved in, so a caller's temporary is not copied.
 */
#include "ui/Layout.h"

namespace trinca::layout {

Element label(std::string name, std::string text, Style style) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::Label;
    e.text = std::move(text);
    e.style = style;
    return e;
}

Element button(std::string name, std::string text, std::string action, Style style) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::Button;
    e.text = std::move(text);
    e.action = std::move(action);
    e.style = style;
    return e;
}

// Sets the caption only; the text, which is what the user types, stays at Element's default.
Element field(std::string name, std::string caption, std::string onEndEdit, bool numeric) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::TextField;
    e.caption = std::move(caption);
    e.onEndEdit = std::move(onEndEdit);
    e.numeric = numeric;
    return e;
}

Element dropdown(std::string name, std::string caption, std::vector<std::string> options,
                 std::string action) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::DropDown;
    e.caption = std::move(caption);
    e.options = std::move(options);
    e.action = std::move(action);
    return e;
}

Element checkbox(std::string name, std::string caption, std::string action) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::CheckBox;
    e.caption = std::move(caption);
    e.action = std::move(action);
    return e;
}

// Fills layoutImage, not image: the script query for images prints "(layout)" until imageSet is
// true.
Element image(std::string name, std::string layoutImage) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::Image;
    e.layoutImage = std::move(layoutImage);
    return e;
}

// Goes through button(), so the element's kind is Button and whatever handles buttons handles it
// too; only the style and the two extra members differ.
Element entry(std::string name, std::string text, std::string action, std::string detail,
              std::string icon) {
    Element e = button(std::move(name), std::move(text), std::move(action), Style::Entry);
    e.detail = std::move(detail);
    e.icon = std::move(icon);
    return e;
}

// Declares the list without rows; they have to be filled in on the shown screen's copy.
Element rowList(std::string name) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::RowList;
    return e;
}

Element pdfViewer(std::string name) {
    Element e;
    e.name = std::move(name);
    e.kind = ElementKind::PdfViewer;
    return e;
}

} // namespace trinca::layout

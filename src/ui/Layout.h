#pragma once

#include "base/Element.h"

#include <string>
#include <vector>

namespace trinca::layout {

// Shorthands for declaring screens as data.
Element label(std::string name, std::string text, Style style = Style::Normal);
Element button(std::string name, std::string text, std::string action,
               Style style = Style::Primary);
Element field(std::string name, std::string caption, std::string onEndEdit, bool numeric = true);
Element dropdown(std::string name, std::string caption, std::vector<std::string> options,
                 std::string action);
Element checkbox(std::string name, std::string caption, std::string action);
Element image(std::string name, std::string layoutImage);
// One choice of a menu: its text, a line saying what it is for and its picture.
Element entry(std::string name, std::string text, std::string action, std::string detail,
              std::string icon);
Element rowList(std::string name);
Element pdfViewer(std::string name);

} // namespace trinca::layout

#pragma once

#include "base/Element.h"

#include <QString>

class QApplication;

namespace trinca {

// Colours, fonts and spacing of the application, in one place.
class Theme {
  public:
    static constexpr int kTouchTarget = 48; // minimum height of anything the user taps
    static constexpr int kSpacing = 12;
    static constexpr int kMargin = 16;
    static constexpr int kPhoneWidth = 412;
    static constexpr int kPhoneHeight = 915;

    // Font, style sheet and palette for the whole application.
    static void apply(QApplication& app);
    // The style-sheet class of a presentation hint ("titulo", "resultado", …).
    static QString styleClass(Style style);
};

} // namespace trinca

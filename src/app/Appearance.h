#pragma once

namespace trinca {

class App;

// How the user asked the screens to be drawn, from the settings; every front end reads it and
// draws its light or dark theme (the system's choice) or the high-contrast one.
struct Appearance {
    bool highContrast = false; // "Alto contraste (exterior)": for reading in sunlight
};

inline constexpr const char* kHighContrastKey = "altoContraste";

Appearance appearance(App& app);

} // namespace trinca

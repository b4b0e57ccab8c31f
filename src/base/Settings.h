#pragma once

#include <string>

namespace trinca {

// The application's settings, fixed when it is built (CMake cache variables).
struct Settings {
    static std::string sitioFabricante(); // base address of the maker's web site
    static std::string sitioGrupo();      // base address of the company group's web site
    static std::string cliente();         // client code of the technical-sheet downloads
};

} // namespace trinca

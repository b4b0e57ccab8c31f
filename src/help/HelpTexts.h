#pragma once

#include <string>
#include <vector>

namespace trinca {

struct CalculatorSpec;

struct HelpSection {
    std::string heading; // empty: the section opens the screen and needs none
    std::string text;
};

// What a help screen shows: a title and a few short sections a driver can act on.
struct HelpContent {
    std::string title;
    std::vector<HelpSection> sections;
};

// The help of one input, by the topic in its screen's name ("Rozamiento", "Angulob",
// "DimensionesASEV", "Reducir") and the calculator it explains (none for "Reducir"). The texts
// differ where the calculator's row says the methods differ: how the lashing holds the load,
// the tipping it checks, whether it counts pairs and whether its rated-force field takes the LC.
HelpContent helpContent(const std::string& topic, const CalculatorSpec* calc);

// The picture of a help screen ("ayuda/…"), or nothing when it has none.
std::string helpPicture(const std::string& topic, const CalculatorSpec* calc);

} // namespace trinca

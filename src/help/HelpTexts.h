#pragma once

#include <string>

namespace trinca {

// What a help screen explains, by the topic in its name ("Rozamiento", "STF", …) and the method
// code of its calculator.
std::string helpText(const std::string& topic, const std::string& code);
std::string helpTitle(const std::string& topic);

} // namespace trinca

#pragma once

#include "calculators/methods/COMPLETA/CompletaState.h"
#include "ui/Screen.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace trinca {

class App;
struct CalculatorSpec;

inline constexpr const char* kCompletaTransporte = "DropboxTransporte";

// The whole-load check's state in the session, and what its screen holds.
CompletaState& completaCalc(App& app);
CompletaTecleado& completaState(App& app);

// Its screen: the load, the vehicle, the list of groups, each direction's line.
ScreenDef completaScreen(const CalculatorSpec& spec);

// `trinca-cli calcular COMPLETA OPTIONS…`: drives the screen as a user would and writes the
// answer, each direction's line and the advice.
int calcularCompleta(const std::vector<std::string>& args, std::ostream& out,
                     const std::function<App&()>& startApp);

} // namespace trinca

#pragma once

#include <string>

namespace trinca {

// What the application engine itself tells the user.
enum class AppText { NoSePudoGuardar, CarpetaRehecha, CarpetaPerdida, ImagenNoValida, Count };

std::string appText(AppText id);

} // namespace trinca

/*
 * Writes user messages to standard error and picks, at compile time, the build kind for the target
 * system.
 */
#include "platform/HeadlessPlatform.h"

#include <iostream>

namespace trinca {

void HeadlessPlatform::tellUser(const std::string& message) {
    std::cerr << message << '\n';
}

BuildKind hostBuildKind() {
#if defined(_WIN32)
    return BuildKind::Windows;
#elif defined(__APPLE__)
    return BuildKind::MacOS;
#else
    return BuildKind::Other;
#endif
}

} // namespace trinca

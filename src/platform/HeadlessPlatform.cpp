#include "platform/HeadlessPlatform.h"

namespace trinca {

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

/*
 * Makes handlers that load a screen by name and finds elements of the shown screen, where the
 * first match wins.
 */
#include "ui/Screen.h"

#include "ui/App.h"

namespace trinca {

Handler opensScreen(std::string name) {
    return [name = std::move(name)](App& app) { app.loadScreen(name); };
}

// The pointer goes into the elements vector, so adding or removing elements can invalidate it.
Element* ScreenInstance::find(const std::string& name) {
    for (auto& e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

const Element* ScreenInstance::find(const std::string& name) const {
    for (const auto& e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace trinca

#include "ui/Screen.h"

namespace trinca {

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

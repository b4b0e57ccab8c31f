#include "ui/ScreenCatalog.h"

#include <stdexcept>

namespace trinca {

ScreenDef& ScreenCatalog::add(ScreenDef def) {
    std::string name = def.name;
    auto [it, inserted] = screens_.emplace(name, std::move(def));
    if (!inserted)
        throw std::logic_error("screen declared twice: " + name);
    return it->second;
}

const ScreenDef* ScreenCatalog::find(const std::string& name) const {
    auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenCatalog::names() const {
    std::vector<std::string> out;
    for (const auto& [name, def] : screens_)
        out.push_back(name);
    return out;
}

} // namespace trinca

/*
 * Keeps screens by name and builds each on its first lookup. A miss first runs the postponed
 * registrations, then looks again, and only then answers null. Built definitions stay in their map
 * nodes, which do not move when others are inserted, so returned pointers remain valid.
 */
#include "ui/ScreenCatalog.h"

#include <stdexcept>
#include <utility>

namespace trinca {

ScreenCatalog::Entry& ScreenCatalog::insert(std::string name) {
    // On a duplicate, try_emplace leaves the existing entry as it was, and the message reads the
    // name from the map because the argument has been given away.
    auto [it, inserted] = screens_.try_emplace(std::move(name));
    if (!inserted)
        throw std::logic_error("screen declared twice: " + it->first);
    return it->second;
}

void ScreenCatalog::add(std::string name, Builder build) {
    insert(std::move(name)).build = std::move(build);
}

void ScreenCatalog::add(ScreenDef def) {
    // Copied rather than moved, because the definition must keep its own name.
    std::string name = def.name;
    insert(std::move(name)).def = std::move(def);
}

void ScreenCatalog::addLater(std::function<void(ScreenCatalog&)> registration) {
    later_.push_back(std::move(registration));
}

bool ScreenCatalog::registerLater() const {
    if (later_.empty())
        return false;
    // What a registration touches is the catalogue's mutable state only.
    auto& self = const_cast<ScreenCatalog&>(*this);
    // Emptying the list before the loop lets a registration call addLater without changing the
    // vector being walked; what it adds waits for the next miss or listing.
    for (auto& registration : std::exchange(later_, {}))
        registration(self);
    return true;
}

const ScreenDef* ScreenCatalog::find(const std::string& name) const {
    auto it = screens_.find(name);
    if (it == screens_.end() && registerLater())
        it = screens_.find(name);
    if (it == screens_.end())
        return nullptr;
    Entry& entry = it->second;
    if (!entry.def) {
        // The definition is stored only after the name check, so if the builder or the check
        // throws, the entry keeps its builder and the next lookup tries again.
        ScreenDef def = entry.build();
        if (def.name != name)
            throw std::logic_error("screen registered as " + name + " is named " + def.name);
        entry.def = std::move(def);
        entry.build = nullptr; // what it captured is no longer needed
    }
    return &*entry.def;
}

std::vector<std::string> ScreenCatalog::names() const {
    // Without this the postponed screens would be absent from the list, which comes out in the
    // map's name order.
    registerLater();
    std::vector<std::string> out;
    out.reserve(screens_.size());
    for (const auto& [name, entry] : screens_)
        out.push_back(name);
    return out;
}

} // namespace trinca

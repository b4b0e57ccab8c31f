#pragma once

#include "ui/Screen.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trinca {

// Every screen the application can load, by name. A screen is built the first time it is
// looked up, so that starting costs only the screens the first one needs; it is kept from then
// on, and a definition once found stays where it is for the life of the catalogue.
// Used from the UI thread only: a lookup may build.
class ScreenCatalog {
  public:
    using Builder = std::function<ScreenDef()>;

    // Registers a screen that `build` makes when it is first looked up. A name registered twice
    // is a programming error and throws.
    void add(std::string name, Builder build);
    // Registers a screen already built, under its own name.
    void add(ScreenDef def);
    // Registers screens whose names come from a table that is itself costly to build (the
    // methods'): `registration` adds them when a name not registered yet is first looked up,
    // or when the names are listed, and not at start.
    void addLater(std::function<void(ScreenCatalog&)> registration);

    // Null for a name never registered. A built screen whose name is not the one it was
    // registered under is a programming error and throws.
    const ScreenDef* find(const std::string& name) const;
    // Builds nothing.
    std::vector<std::string> names() const;

  private:
    struct Entry {
        Builder build;
        std::optional<ScreenDef> def;
    };
    Entry& insert(std::string name);
    // Runs the registrations left for later; false when there were none.
    bool registerLater() const;

    mutable std::map<std::string, Entry> screens_;
    mutable std::vector<std::function<void(ScreenCatalog&)>> later_;
};

} // namespace trinca

#pragma once

#include "ui/Screen.h"

#include <map>
#include <string>
#include <vector>

namespace trinca {

// Every screen the application can load, by name.
class ScreenCatalog {
  public:
    // Adds a screen; a name added twice is a programming error and throws.
    ScreenDef& add(ScreenDef def);
    const ScreenDef* find(const std::string& name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, ScreenDef> screens_;
};

} // namespace trinca

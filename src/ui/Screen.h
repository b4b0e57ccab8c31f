#pragma once

#include "base/Element.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trinca {

class App;
using Handler = std::function<void(App&)>;

// The handler of a button that only opens another screen.
Handler opensScreen(std::string name);

// A screen as data: its elements with their layout texts, the handlers its widgets call, what
// runs when it loads and on every frame.
struct ScreenDef {
    std::string name;
    std::string title;
    std::string owner; // the class whose behaviour the screen carries
    std::vector<Element> elements;
    std::map<std::string, Handler> handlers;
    std::vector<std::string> onLoad;   // handler names, in order
    std::vector<std::string> perFrame; // handler names run every frame
    std::string back;                  // the handler of the title bar's back action, if any
    // The titles of the element groups that a front end folds away until the user opens them.
    std::map<std::string, std::string> folds;
};

// One timed sequence of a screen: wait, act, wait, act… and start again when it repeats.
struct TimedSequence {
    struct Step {
        long long waitMicros = 0;
        Handler action;
    };
    std::string name;
    std::vector<Step> steps;
    bool repeat = false;
    std::size_t next = 0;
    long long resumeAt = 0;
};

// The screen being shown: a fresh copy of its elements and the values its components keep
// while it is shown.
struct ScreenInstance {
    const ScreenDef* def = nullptr;
    std::vector<Element> elements;
    std::map<std::string, std::any> locals;
    std::vector<TimedSequence> sequences;
    // What the title bar reads while the screen shows something its definition cannot name;
    // empty: the definition's title.
    std::string title;

    const std::string& shownTitle() const { return title.empty() ? def->title : title; }
    Element* find(const std::string& name);
    const Element* find(const std::string& name) const;

    template <class T> T* local(const std::string& key) {
        auto it = locals.find(key);
        return it == locals.end() ? nullptr : std::any_cast<T>(&it->second);
    }
};

} // namespace trinca

/*
 * Keeps one process-wide list of named hooks, filled by registerReset and run from last to first
 * by resetAll.
 */
#include "kite/base/Singletons.h"

#include <string>
#include <utility>
#include <vector>

namespace kite {

namespace {

struct Hook {
    std::string name;
    std::function<void()> fn;
};

std::vector<Hook>& hooks() {
    // Never deleted, so the list stays usable while static objects are being destroyed.
    static std::vector<Hook>* list = new std::vector<Hook>();
    return *list;
}

}  // namespace

void Singletons::registerReset(const char* name, std::function<void()> hook) {
    for (const Hook& h : hooks())
        if (h.name == name) return;
    hooks().push_back(Hook{name, std::move(hook)});
}

void Singletons::resetAll() {
    // A hook may register another and reallocate the list, so the walk uses a copy.
    std::vector<Hook> copy = hooks();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (it->fn) it->fn();
}

}  // namespace kite

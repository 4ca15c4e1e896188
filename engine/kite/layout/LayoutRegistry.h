// Layouts known by name: models registered in memory, and the name rule.
//
// Name rule: layoutFileName() appends ".ccbi" unless the name already ends in
// it (so "x.ccb" becomes "x.ccb.ccbi"). Lookups then go through the search
// paths the way files do: each search path joined with the name, in order, and
// then the name itself; the first registered candidate wins. Registration keys
// on the name as given (after the rule), so a test registers "res/a.ccbi" and
// finds it as "res/a" or, with the search path "res/", as "a".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kite/base/Singleton.h"
#include "kite/layout/LayoutModel.h"

namespace kite {

class LayoutRegistry : public Singleton<LayoutRegistry> {
public:
    static std::string layoutFileName(const std::string& name);

    void registerLayout(const std::string& name, const LayoutDocument& doc);
    void unregisterLayout(const std::string& name);
    void clear() { layouts_.clear(); }
    // The registered model for a name (after the rule and the search paths), or null.
    const LayoutDocument* find(const std::string& name, std::string* resolvedName = nullptr) const;
    // The candidate names of a layout name, in lookup order.
    static std::vector<std::string> candidates(const std::string& name);

private:
    friend class Singleton<LayoutRegistry>;
    LayoutRegistry() = default;
    std::map<std::string, LayoutDocument> layouts_;
};

}  // namespace kite

// Layouts known by name: models registered in memory, and the name rule.
//
// Name rule: layoutFileName() appends ".ccbi" unless the name already ends in
// it (so "x.ccb" becomes "x.ccb.ccbi"). Lookups then go through the search
// paths the way files do: each search path joined with the name, in order, and
// then the name itself; the first registered candidate wins. Registration keys
// on the name as given (after the rule), so a test registers "res/a.ccbi" and
// finds it as "res/a" or, with the search path "res/", as "a".
//
// The registry also keeps the node model of every declaration a layout was
// built from (declared-layout mode): made on the first build of that
// declaration, shared by every later build, dropped with the registry.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "kite/base/Singleton.h"
#include "kite/layout/LayoutModel.h"

namespace kite {

class LayoutDeclaration;

class LayoutRegistry : public Singleton<LayoutRegistry> {
public:
    static std::string layoutFileName(const std::string& name);

    void registerLayout(const std::string& name, const LayoutDocument& doc);
    void unregisterLayout(const std::string& name);
    void clear() {
        layouts_.clear();
        ++generation_;
    }
    // Changes whenever a name may find another model than before: a layout
    // registered or removed, the registry made or ended.
    static unsigned long long generation() { return generation_; }
    // The registered model for a name (after the rule and the search paths), or null.
    const LayoutDocument* find(const std::string& name, std::string* resolvedName = nullptr) const;
    // The same, shared: it stays valid for its holder when the name is registered anew or removed.
    std::shared_ptr<const LayoutDocument> findShared(const std::string& name, std::string* resolvedName = nullptr) const;
    // The model of a declaration's layout (LayoutDeclaration::toDocument), made once.
    std::shared_ptr<const LayoutDocument> declaredModel(const LayoutDeclaration& declaration);
    size_t declaredModelCount() const { return declared_.size(); }
    // The candidate names of a layout name, in lookup order.
    static std::vector<std::string> candidates(const std::string& name);

private:
    friend class Singleton<LayoutRegistry>;
    LayoutRegistry() { ++generation_; }
    ~LayoutRegistry() { ++generation_; }
    static inline unsigned long long generation_ = 0;  // main thread only, as the reader
    std::map<std::string, std::shared_ptr<const LayoutDocument>> layouts_;
    std::unordered_map<unsigned long long, std::shared_ptr<const LayoutDocument>> declared_;  // by declaration serial
};

}  // namespace kite

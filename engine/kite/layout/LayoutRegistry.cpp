/*
 * Keeps layout models in memory under file-style names, and builds models for declarations on
 * demand. Registering, removing and looking up share one suffix rule, and lookup tries the search
 * paths before the bare name. Changes to the named map advance the generation counter; declared
 * models sit in a separate map and do not.
 */
#include "kite/layout/LayoutRegistry.h"

#include "kite/base/Singletons.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/services/FileSystem.h"

namespace kite {

namespace {
const char kSuffix[] = ".ccbi";
}  // namespace

std::string LayoutRegistry::layoutFileName(const std::string& name) {
    const size_t n = sizeof kSuffix - 1;
    if (name.size() >= n && name.compare(name.size() - n, n, kSuffix) == 0) return name;
    return name + kSuffix;
}

void LayoutRegistry::registerLayout(const std::string& name, const LayoutDocument& doc) {
    layouts_[layoutFileName(name)] = std::make_shared<const LayoutDocument>(doc);
    ++generation_;
}

void LayoutRegistry::unregisterLayout(const std::string& name) {
    layouts_.erase(layoutFileName(name));
    ++generation_;
}

std::vector<std::string> LayoutRegistry::candidates(const std::string& name) {
    const std::string file = layoutFileName(name);
    std::vector<std::string> out;
    // A name starting with a slash bypasses the search paths. No separator is inserted when
    // joining, so "res/" and "a.ccbi" make "res/a.ccbi".
    if (!file.empty() && file[0] != '/') {
        for (const std::string& p : FileSystem::getInstance()->searchPaths()) out.push_back(p + file);
    }
    out.push_back(file);
    return out;
}

// The temporary shared pointer ends here, so the returned pointer is good only while the registry
// or another holder keeps the model.
const LayoutDocument* LayoutRegistry::find(const std::string& name, std::string* resolvedName) const {
    return findShared(name, resolvedName).get();
}

std::shared_ptr<const LayoutDocument> LayoutRegistry::findShared(const std::string& name,
                                                                 std::string* resolvedName) const {
    if (layouts_.empty()) return nullptr;
    for (const std::string& c : candidates(name)) {
        auto it = layouts_.find(c);
        if (it != layouts_.end()) {
            if (resolvedName) *resolvedName = c;
            return it->second;
        }
    }
    return nullptr;
}

std::shared_ptr<const LayoutDocument> LayoutRegistry::declaredModel(const LayoutDeclaration& declaration) {
    // For a new serial operator[] creates an empty slot, and the reference lets the next line fill
    // it in place.
    std::shared_ptr<const LayoutDocument>& model = declared_[declaration.serial()];
    if (!model) model = std::make_shared<const LayoutDocument>(declaration.toDocument());
    return model;
}

}  // namespace kite

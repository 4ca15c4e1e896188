// Declared layouts with sizes, for the benchmarks that scroll tables.
//
// A declared layout gives its members no content size, so a table area is
// 0 x 0 and a row measures nothing: no row would ever show. A benchmark that
// opens a table window registers, under the layout's own name, the model its
// declaration builds with the named members sized, before anything reads it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutRegistry.h"

namespace qxbench {

using MemberSizes = std::vector<std::pair<std::string, kite::Size>>;

inline void sizeMembers(kite::LayoutNodeDesc& node, const MemberSizes& sizes) {
    for (const auto& entry : sizes)
        if (node.memberName == entry.first) node.contentSize = entry.second;
    for (kite::LayoutNodeDesc& child : node.children) sizeMembers(child, sizes);
}

// Registers `file` as the declaration's layout with these members sized.
inline void registerSizedLayout(const char* file, const kite::LayoutDeclaration& declaration, const MemberSizes& sizes) {
    kite::LayoutDocument doc = declaration.toDocument();
    sizeMembers(doc.root, sizes);
    kite::LayoutRegistry::getInstance()->registerLayout(file, doc);
}

}  // namespace qxbench

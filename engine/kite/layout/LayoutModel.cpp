/*
 * Converts node kinds to and from their text names by scanning one shared table, so the two
 * directions cannot disagree.
 */
#include "kite/layout/LayoutModel.h"

namespace kite {

namespace {
struct KindName {
    LayoutNodeKind kind;
    const char* name;
};
// A kind added to the enum needs a row here, or it is reported as "Node" and its own name is not
// recognised.
const KindName kKinds[] = {
    {LayoutNodeKind::Node, "Node"},
    {LayoutNodeKind::Layer, "Layer"},
    {LayoutNodeKind::ColorLayer, "ColorLayer"},
    {LayoutNodeKind::Sprite, "Sprite"},
    {LayoutNodeKind::NineSliceSprite, "NineSliceSprite"},
    {LayoutNodeKind::TtfLabel, "TtfLabel"},
    {LayoutNodeKind::CharMapLabel, "CharMapLabel"},
    {LayoutNodeKind::Menu, "Menu"},
    {LayoutNodeKind::MenuItem, "MenuItem"},
    {LayoutNodeKind::ControlButton, "ControlButton"},
    {LayoutNodeKind::ScrollView, "ScrollView"},
    {LayoutNodeKind::EditBox, "EditBox"},
    {LayoutNodeKind::NestedLayout, "NestedLayout"},
};
}  // namespace

const char* layoutNodeKindName(LayoutNodeKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    // A kind without a row still gets a printable string, never null.
    return "Node";
}

bool layoutNodeKindFromName(const std::string& name, LayoutNodeKind* out) {
    for (const KindName& k : kKinds) {
        // Case matters: "Menu" matches, "menu" does not.
        if (name == k.name) {
            *out = k.kind;
            return true;
        }
    }
    // *out keeps its earlier value here.
    return false;
}

}  // namespace kite

// The layout model: a tree of node descriptions plus the document's timelines.
//
// A layout is built in C++ (tests build only the members they check), read from
// the project's own XML form (LayoutXml), or made from an owner's declaration
// table (LayoutDeclaration). The LayoutReader turns any of them into nodes.
// Every property is optional: what a description leaves unset keeps the value
// the node's own create gives it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/ui/ControlTypes.h"

namespace kite {

// The node kinds a layout can hold. The same list names the kind of a bound
// node for tools that inspect a layout (kindOfNode in LayoutReader).
enum class LayoutNodeKind {
    Node,
    Layer,
    ColorLayer,
    Sprite,
    NineSliceSprite,
    TtfLabel,
    CharMapLabel,
    Menu,
    MenuItem,       // an image menu item
    ControlButton,
    ScrollView,
    EditBox,
    NestedLayout,   // a node that reads another layout file in its place
};

const char* layoutNodeKindName(LayoutNodeKind kind);
// False for an unknown name.
bool layoutNodeKindFromName(const std::string& name, LayoutNodeKind* out);

// Who a member name binds to.
enum class LayoutMemberTarget { None, Owner, DocumentRoot };

struct LayoutNodeDesc {
    LayoutNodeKind kind = LayoutNodeKind::Node;
    std::string className;   // a custom class made through the loader library; empty: the kind's own
    std::string memberName;  // empty: not bound
    LayoutMemberTarget memberTarget = LayoutMemberTarget::Owner;

    std::optional<int> tag;
    std::optional<int> z;
    std::optional<Point> position;
    std::optional<Point> anchor;
    std::optional<bool> ignoreAnchor;
    std::optional<Size> contentSize;
    std::optional<float> scaleX;
    std::optional<float> scaleY;
    std::optional<bool> visible;
    std::optional<Color3B> color;
    std::optional<unsigned char> opacity;

    // Labels, buttons and edit boxes.
    std::optional<std::string> text;
    std::optional<std::string> fontName;
    std::optional<float> fontSize;
    std::optional<Size> dimensions;
    std::optional<int> hAlign;  // 0 left, 1 centre, 2 right
    std::optional<int> vAlign;  // 0 top, 1 centre, 2 bottom
    std::vector<std::pair<ControlState, std::string>> titles;
    std::optional<std::string> placeholder;
    std::optional<int> maxLength;

    // Sprites, nine-slice sprites and menu items (normal, selected, disabled frames).
    std::optional<std::string> frameName;
    std::optional<std::string> selectedFrameName;
    std::optional<std::string> disabledFrameName;
    // Char-map labels: the picture, glyph size and first character.
    std::optional<std::string> charMapFile;
    std::optional<Size> glyphSize;
    std::optional<int> firstChar;

    // Scroll views: 0 horizontal, 1 vertical; the view size.
    std::optional<int> direction;
    std::optional<Size> viewSize;

    // A menu item's (menu) or a control button's (control) handler name.
    std::string handlerName;
    LayoutMemberTarget handlerTarget = LayoutMemberTarget::Owner;
    unsigned int controlEvents = kControlEventTouchUpInside;

    // Custom string properties, in order ("soundFile" plays as the click sound).
    std::vector<std::pair<std::string, std::string>> customProperties;

    // NestedLayout: the layout name read in this node's place.
    std::string nestedFile;

    std::vector<LayoutNodeDesc> children;

    // Small builders for tests: LayoutNodeDesc::make(kind).member("m_x").child(...).
    static LayoutNodeDesc make(LayoutNodeKind k, const std::string& member = std::string()) {
        LayoutNodeDesc d;
        d.kind = k;
        d.memberName = member;
        return d;
    }
    LayoutNodeDesc& add(LayoutNodeDesc c) {
        children.push_back(std::move(c));
        return *this;
    }
};

struct LayoutTimeline {
    std::string name;
    float duration = 0;
    std::string next;  // the sequence chained after this one (may be itself); empty: none
    bool autoPlay = false;
};

struct LayoutDocument {
    LayoutNodeDesc root;
    std::vector<LayoutTimeline> timelines;
};

}  // namespace kite

// What a cell's nodes showed when its layout was read, so that a cell of a
// list can show another record in the same nodes and look as a cell built
// for that record would.
//
// capture(root) takes the nodes the layout under root names (its members,
// which are what a fill writes to) with everything under them, as they are
// then; the nodes around them that no fill reaches (the root, decorations, the
// handlers' items) are left out. restore() puts every node taken back as it
// was: visibility, place, anchor, size, scale, rotation, z order, tag, colour
// and opacity; a label's text; a sprite's texture, rectangle, frame, flips and
// blending (not its program: a gray sprite keeps its own state); a menu's and
// a menu item's enabled state; a button's enabled, highlighted and selected
// states and its titles. Only what differs is set again. A sprite given a
// frame where the layout had none keeps that frame object, but its texture
// and rectangle (what it draws) come back.
//
// captureOnly(nodes) takes just the nodes named (with everything under them):
// for a cell whose fill writes the rest of its nodes whole on every fill, so
// that only what a fill may leave as it was is put back.
//
// The children of the holders named at capture (the nodes a fill puts icons
// into) are put back too: children added since leave them, except the ones
// named to restore() (a cell's kept icon), and children taken that left come
// back. Elsewhere the tree's structure is not touched: a widget that keeps
// its own children (a menu item's images, a button's label) stays whole.
//
// The snapshot holds the nodes it took (retained); a cell holds its snapshot.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/scene/RenderContext.h"

namespace kite {
class Node;
class SpriteFrame;
class Texture;
}  // namespace kite

class QX_NodeSnapshot {
public:
    QX_NodeSnapshot();
    ~QX_NodeSnapshot();
    QX_NodeSnapshot(const QX_NodeSnapshot&) = delete;
    QX_NodeSnapshot& operator=(const QX_NodeSnapshot&) = delete;

    // Takes the members under root and their subtrees (nothing for a null root); a second capture replaces the first.
    void capture(kite::Node* root, std::initializer_list<kite::Node*> holders = {});
    // Takes these nodes and their subtrees (null ones are skipped); the holders must be among them.
    void captureOnly(std::initializer_list<kite::Node*> nodes, std::initializer_list<kite::Node*> holders = {});
    // Puts the taken nodes back; the nodes in `keep` stay in their holders.
    void restore(std::initializer_list<kite::Node*> keep = {});
    bool isTaken() const { return !states_.empty(); }
    size_t nodeCount() const { return states_.size(); }
    // Leaves the holder with the one child (removed with cleanup: the others; nothing for a null holder).
    static void keepOnly(kite::Node* holder, kite::Node* child);

private:
    enum Kind : unsigned char { kPlain, kTtfLabel, kCharMapLabel, kSprite, kMenu, kMenuItem, kButton };
    struct State {
        kite::RefPtr<kite::Node> node;
        Kind kind = kPlain;
        bool visible = true;
        bool enabled = true;
        bool highlighted = false;
        bool selected = false;
        bool flipX = false;
        bool flipY = false;
        bool ignoreAnchor = false;
        unsigned char opacity = 255;
        kite::Color3B color;
        int z = 0;
        int tag = 0;
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0;
        kite::Point position;
        kite::Point anchor;
        kite::Size size;
        kite::Rect rect;
        kite::BlendFunc blend;
        kite::RefPtr<kite::Texture> texture;
        kite::RefPtr<kite::SpriteFrame> frame;
        std::string text;
        std::vector<std::string> titles;  // a button's, by state
    };
    struct Holder {
        size_t state = 0;               // the holder's own entry
        std::vector<size_t> children;   // its children's entries, in their order then
    };

    void take(kite::Node* node, bool inMember);
    void keepHolders(std::initializer_list<kite::Node*> holders);
    static void put(State& s);
    static void putChildren(const Holder& holder, const std::vector<State>& states,
                            std::initializer_list<kite::Node*> keep);

    std::vector<State> states_;
    std::vector<Holder> holders_;
};

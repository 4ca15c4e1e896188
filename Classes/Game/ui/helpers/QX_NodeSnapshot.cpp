/*
 * Records nodes as a flat list, each parent ahead of its children, and later writes back the
 * values that differ. Holders refer to that list by index, so they are resolved after the nodes
 * are taken, and the list must keep its order while they exist. A restore first repairs the
 * holders' children and then sets the nodes' own values.
 */
#include "QX_NodeSnapshot.h"

#include <algorithm>
#include <cstring>

#include "QX_Log.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/Texture.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Node.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {

// take() and put() both walk this array, so the index of a title in State::titles is the index of
// its state here.
constexpr kite::ControlState kButtonStates[] = {kite::ControlState::Normal, kite::ControlState::Highlighted,
                                                kite::ControlState::Disabled, kite::ControlState::Selected};

bool contains(std::initializer_list<kite::Node*> nodes, const kite::Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

QX_NodeSnapshot::QX_NodeSnapshot() = default;
QX_NodeSnapshot::~QX_NodeSnapshot() = default;

void QX_NodeSnapshot::capture(kite::Node* root, std::initializer_list<kite::Node*> holders) {
    // Clearing comes before the null test, so a null root leaves an empty snapshot and isTaken()
    // turns false.
    states_.clear();
    holders_.clear();
    if (root == nullptr) return;
    take(root, false);
    keepHolders(holders);
}

void QX_NodeSnapshot::captureOnly(std::initializer_list<kite::Node*> nodes, std::initializer_list<kite::Node*> holders) {
    states_.clear();
    holders_.clear();
    // Passing true takes a node even when the layout gives it no member name.
    for (kite::Node* node : nodes)
        if (node != nullptr) take(node, true);
    keepHolders(holders);
}

void QX_NodeSnapshot::keepHolders(std::initializer_list<kite::Node*> holders) {
    auto entryOf = [this](const kite::Node* node) {
        for (size_t i = 0; i < states_.size(); ++i)
            if (states_[i].node.get() == node) return i;
        // The list's size stands for "not found", since no entry can have that index.
        return states_.size();
    };
    for (kite::Node* holder : holders) {
        if (holder == nullptr) continue;  // a member the layout does not bind
        const size_t at = entryOf(holder);
        if (at == states_.size()) {
            QX_LOG("QX_NodeSnapshot: a holder outside the taken nodes is not kept");
            continue;
        }
        Holder h;
        h.state = at;
        // A taken node's whole subtree is taken with it, so each child has an entry and
        // putChildren can index the list without a check.
        for (kite::Node* child : holder->children()) h.children.push_back(entryOf(child));
        holders_.push_back(std::move(h));
    }
}

void QX_NodeSnapshot::take(kite::Node* node, bool inMember) {
    // Unnamed nodes are only passed through until a member is met; from there down everything is
    // recorded. For a root holding an unnamed frame with a member label inside, the label and its
    // children get entries, the root and the frame none.
    if (!inMember && node->layoutMember().empty()) {
        for (kite::Node* child : node->children()) take(child, false);
        return;
    }
    State s;
    s.node = node;
    s.visible = node->isVisible();
    s.position = node->position();
    s.anchor = node->anchor();
    s.ignoreAnchor = node->ignoresAnchorForPosition();
    s.size = node->contentSize();
    s.scaleX = node->scaleX();
    s.scaleY = node->scaleY();
    s.rotation = node->rotation();
    s.z = node->zOrder();
    s.tag = node->tag();
    s.color = node->color();
    s.opacity = node->opacity();
    // The first cast that succeeds fixes the kind, and put() casts back statically by it. A class
    // derived from another one in this chain must therefore be tested before its base.
    if (auto* label = dynamic_cast<kite::TtfLabel*>(node)) {
        s.kind = kTtfLabel;
        s.text = label->string();
    } else if (auto* chars = dynamic_cast<kite::CharMapLabel*>(node)) {
        s.kind = kCharMapLabel;
        s.text = chars->string();
    } else if (auto* sprite = dynamic_cast<kite::Sprite*>(node)) {
        s.kind = kSprite;
        // The snapshot keeps its own references to texture and frame, so both are still there at
        // restore even if the sprite has been given others.
        s.texture = sprite->texture();
        s.frame = sprite->displayFrame();
        s.rect = sprite->textureRect();
        s.flipX = sprite->isFlipX();
        s.flipY = sprite->isFlipY();
        s.blend = sprite->blendFunc();
    } else if (auto* button = dynamic_cast<kite::ControlButton*>(node)) {
        s.kind = kButton;
        s.enabled = button->isEnabled();
        s.highlighted = button->isHighlighted();
        s.selected = button->isSelected();
        for (kite::ControlState state : kButtonStates) s.titles.push_back(button->titleForState(state));
    } else if (auto* menu = dynamic_cast<kite::Menu*>(node)) {
        s.kind = kMenu;
        s.enabled = menu->isEnabled();
    } else if (auto* item = dynamic_cast<kite::MenuItem*>(node)) {
        s.kind = kMenuItem;
        s.enabled = item->isEnabled();
    }
    // The entry is moved from here, so s must not be read afterwards. Adding it before the
    // recursion is what puts parents ahead of their children.
    states_.push_back(std::move(s));
    for (kite::Node* child : node->children()) take(child, true);
}

void QX_NodeSnapshot::restore(std::initializer_list<kite::Node*> keep) {
    // Children come first, so a node that returns to its holder then has its values set along with
    // the rest. The snapshot's references keep such nodes alive while they are outside the tree.
    for (const Holder& holder : holders_) putChildren(holder, states_, keep);
    for (State& s : states_) put(s);
}

// The child is not added when it is missing from the holder, and a null child empties the holder.
void QX_NodeSnapshot::keepOnly(kite::Node* holder, kite::Node* child) {
    if (holder == nullptr) return;
    if (holder->childCount() == 0 || (holder->childCount() == 1 && holder->children().front() == child)) return;
    // Removal changes the holder's child list, so the loop runs over a copy, whose references also
    // keep the nodes alive meanwhile.
    const std::vector<kite::RefPtr<kite::Node>> present(holder->children().begin(), holder->children().end());
    for (const kite::RefPtr<kite::Node>& other : present)
        if (other.get() != child) holder->removeChild(other.get(), true);
}

void QX_NodeSnapshot::putChildren(const Holder& holder, const std::vector<State>& states,
                                  std::initializer_list<kite::Node*> keep) {
    kite::Node* node = states[holder.state].node.get();
    const std::vector<kite::Node*>& now = node->children();
    size_t n = 0;
    bool same = true;
    // Compares the present children, without the kept ones, with the recorded order. For recorded
    // A, B and present A, K, B with K kept, n reaches 2 and nothing is touched; with present A, X
    // the loop stops at X.
    for (kite::Node* child : now) {
        if (contains(keep, child)) continue;
        if (n >= holder.children.size() || states[holder.children[n]].node.get() != child) {
            same = false;
            break;
        }
        ++n;
    }
    // The count is tested too, because a holder that only lost its last children shows no
    // difference in the loop.
    if (same && n == holder.children.size()) return;
    // Children added since leave (the kept ones stay); the taken ones that left come back.
    std::vector<kite::RefPtr<kite::Node>> present(now.begin(), now.end());
    for (const kite::RefPtr<kite::Node>& child : present) {
        if (contains(keep, child.get())) continue;
        const bool taken = std::any_of(holder.children.begin(), holder.children.end(),
                                       [&](size_t i) { return states[i].node.get() == child.get(); });
        if (!taken) node->removeChild(child.get(), true);
    }
    for (size_t i : holder.children) {
        const State& child = states[i];
        // Children still in place are skipped, so only those that left are added again, with their
        // recorded z order and tag.
        if (child.node->parent() == node) continue;
        // A child that went to another parent is detached first, without cleanup because it is
        // only moving.
        if (child.node->parent() != nullptr) child.node->removeFromParent(false);
        node->addChild(child.node.get(), child.z, child.tag);
    }
}

void QX_NodeSnapshot::put(State& s) {
    kite::Node* node = s.node.get();
    if (node->isVisible() != s.visible) node->setVisible(s.visible);
    if (node->position() != s.position) node->setPosition(s.position);
    if (node->anchor() != s.anchor) node->setAnchor(s.anchor);
    if (node->ignoresAnchorForPosition() != s.ignoreAnchor) node->setIgnoresAnchorForPosition(s.ignoreAnchor);
    if (node->scaleX() != s.scaleX) node->setScaleX(s.scaleX);
    if (node->scaleY() != s.scaleY) node->setScaleY(s.scaleY);
    if (node->rotation() != s.rotation) node->setRotation(s.rotation);
    if (node->color() != s.color) node->setColor(s.color);
    if (node->opacity() != s.opacity) node->setOpacity(s.opacity);
    if (node->zOrder() != s.z) node->setZOrder(s.z);
    if (node->tag() != s.tag) node->setTag(s.tag);
    switch (s.kind) {
        case kTtfLabel: {
            auto* label = static_cast<kite::TtfLabel*>(node);
            // Compares the characters, not the pointers, so an unchanged text is not set again.
            if (std::strcmp(label->string(), s.text.c_str()) != 0) label->setString(s.text.c_str());
            break;
        }
        case kCharMapLabel: {
            auto* label = static_cast<kite::CharMapLabel*>(node);
            if (std::strcmp(label->string(), s.text.c_str()) != 0) label->setString(s.text.c_str());
            break;
        }
        case kSprite: {
            auto* sprite = static_cast<kite::Sprite*>(node);
            // The frame goes first because setting it can change the texture and rectangle as
            // well; the recorded ones set after it have the last word. A sprite recorded without a
            // frame skips this step and relies on those two.
            if (s.frame && sprite->displayFrame() != s.frame.get()) sprite->setDisplayFrame(s.frame.get());
            if (sprite->texture() != s.texture.get()) sprite->setTexture(s.texture.get());
            if (sprite->textureRect() != s.rect) sprite->setTextureRect(s.rect);
            if (sprite->isFlipX() != s.flipX) sprite->setFlipX(s.flipX);
            if (sprite->isFlipY() != s.flipY) sprite->setFlipY(s.flipY);
            if (sprite->blendFunc() != s.blend) sprite->setBlendFunc(s.blend);
            break;
        }
        case kButton: {
            auto* button = static_cast<kite::ControlButton*>(node);
            if (button->isEnabled() != s.enabled) button->setEnabled(s.enabled);
            if (button->isHighlighted() != s.highlighted) button->setHighlighted(s.highlighted);
            if (button->isSelected() != s.selected) button->setSelected(s.selected);
            for (size_t i = 0; i < s.titles.size(); ++i)
                if (button->titleForState(kButtonStates[i]) != s.titles[i])
                    button->setTitleForState(s.titles[i].c_str(), kButtonStates[i]);
            break;
        }
        case kMenu: {
            auto* menu = static_cast<kite::Menu*>(node);
            if (menu->isEnabled() != s.enabled) menu->setEnabled(s.enabled);
            break;
        }
        case kMenuItem: {
            auto* item = static_cast<kite::MenuItem*>(node);
            if (item->isEnabled() != s.enabled) item->setEnabled(s.enabled);
            break;
        }
        case kPlain:
            break;
    }
    // Runs after the switch because a text, frame or rectangle set there can change the content
    // size; set earlier, the recorded size could be overwritten.
    if (node->contentSize() != s.size) node->setContentSize(s.size);
}

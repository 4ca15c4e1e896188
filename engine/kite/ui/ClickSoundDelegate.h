// The click-sound delegate that menu items and control buttons keep in their
// node's sound slot.
//
// The engine knows only the slot; the game decides what a click plays. It
// registers one factory per kind (menu items, buttons) that makes its own
// delegate class; without a factory a plain ClickSoundDelegate is made, whose
// execute() plays nothing. ensure() gives a node's delegate of a kind, making
// a new one (and keeping it in the node) when the slot is empty or holds a
// delegate of another kind. A plain delegate made before the factory of its
// kind was installed is replaced by the factory's on the next ensure() (its
// sound file carried over), so a node made early does not stay silent.
#pragma once

#include <functional>
#include <string>

#include "kite/scene/NodeSoundDelegate.h"

namespace kite {

enum class ClickSoundKind { Menu, Button };

class ClickSoundDelegate : public NodeSoundDelegate {
public:
    typedef std::function<ClickSoundDelegate*()> Factory;  // returns an autoreleased delegate

    virtual void setTargetSound(std::string file) { targetSound_ = std::move(file); }
    const std::string& targetSound() const { return targetSound_; }
    ClickSoundKind kind() const { return kind_; }

    static void setFactory(ClickSoundKind kind, Factory factory);
    static void resetFactories();
    static ClickSoundDelegate* ensure(Node* node, ClickSoundKind kind);

private:
    std::string targetSound_;
    ClickSoundKind kind_ = ClickSoundKind::Menu;
    bool fromFactory_ = false;
};

}  // namespace kite

/*
 * Gives a node a click-sound delegate of the wanted kind, built by that kind's installed factory
 * or else as a plain object. The factories are process-wide, so installing one reaches a node only
 * at its next ensure().
 */
#include "kite/ui/ClickSoundDelegate.h"

#include "kite/base/Singletons.h"
#include "kite/scene/Node.h"

namespace kite {

namespace {
// Any kind other than Menu shares the button slot; an empty slot means no factory.
ClickSoundDelegate::Factory& factoryOf(ClickSoundKind kind) {
    static ClickSoundDelegate::Factory menu, button;
    return kind == ClickSoundKind::Menu ? menu : button;
}
}  // namespace

void ClickSoundDelegate::setFactory(ClickSoundKind kind, Factory factory) {
    Singletons::registerReset("kite.ClickSoundDelegate", [] { ClickSoundDelegate::resetFactories(); });
    factoryOf(kind) = std::move(factory);
}

void ClickSoundDelegate::resetFactories() {
    factoryOf(ClickSoundKind::Menu) = nullptr;
    factoryOf(ClickSoundKind::Button) = nullptr;
}

ClickSoundDelegate* ClickSoundDelegate::ensure(Node* node, ClickSoundKind kind) {
    if (!node) return nullptr;
    ClickSoundDelegate* current = dynamic_cast<ClickSoundDelegate*>(node->soundDelegate());
    const Factory& f = factoryOf(kind);
    // A factory-made delegate stays even after its factory is replaced or reset; a plain one stays
    // only while no factory is set.
    if (current && current->kind_ == kind && (current->fromFactory_ || !f)) return current;
    ClickSoundDelegate* made = f ? f() : nullptr;
    const bool fromFactory = made != nullptr;
    // Also reached when the factory itself returns null.
    if (!made) {
        made = new ClickSoundDelegate();
        made->autorelease();
    }
    made->kind_ = kind;
    made->fromFactory_ = fromFactory;
    // A plain delegate made before the factory was installed hands its sound on.
    if (current && current->kind_ == kind) made->setTargetSound(current->targetSound());
    node->setSoundDelegate(made);
    return made;
}

}  // namespace kite

#include "kite/ui/ClickSoundDelegate.h"

#include "kite/scene/Node.h"
#include "kite/base/Singletons.h"

namespace kite {

namespace {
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
    if (current && current->kind_ == kind) return current;
    ClickSoundDelegate* made = nullptr;
    if (const Factory& f = factoryOf(kind)) made = f();
    if (!made) {
        made = new ClickSoundDelegate();
        made->autorelease();
    }
    made->kind_ = kind;
    node->setSoundDelegate(made);
    return made;
}

}  // namespace kite

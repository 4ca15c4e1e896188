/*
 * Records the layout's named nodes while loadResource runs, and serves them by name afterwards.
 * The records do not keep the nodes alive, so a lookup can give null for a name that was bound.
 */
#include "QX_CcbAutoMemberWnd.h"

#include <cstring>

QX_CcbAutoMemberWnd* QX_CcbAutoMemberWnd::create(const char* layoutFile) { return kite::createAutoreleased<QX_CcbAutoMemberWnd>(layoutFile); }

QX_CcbAutoMemberWnd::~QX_CcbAutoMemberWnd() {
    // Nodes owned only by this tree die here, which clears their weak records before the loop
    // reads them.
    removeAllChildren();
    for (const auto& member : members_) {
        kite::Node* node = member->getNode();
        if (node != nullptr && node->parent() != nullptr) node->removeFromParent();
    }
}

bool QX_CcbAutoMemberWnd::init(const char* layoutFile) {
    if (!QX_ResWindow::init() || layoutFile == nullptr) return false;
    kite::Node* root = loadResource(layoutFile);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

bool QX_CcbAutoMemberWnd::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target == this && memberName != nullptr && node != nullptr) {
        members_.emplace_back(new QX_MemberAttribult(memberName, node));
        // Drops the reference that new gave, leaving the vector's RefPtr as the owner.
        members_.back()->release();
    }
    // Never taken, not even a tutorial member: the window's users fetch every
    // member by name, and nothing of these windows is a tutorial step.
    return false;
}

kite::Node* QX_CcbAutoMemberWnd::operator[](const char* name) const {
    if (name == nullptr) return nullptr;
    for (const auto& member : members_)
        if (member->getName() == name) return member->getNode();
    return nullptr;
}

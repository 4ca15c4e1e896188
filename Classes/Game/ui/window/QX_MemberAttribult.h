// One member a layout bound to a QX_CcbAutoMemberWnd: its name and its node,
// held weakly (the window's children own the nodes).
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/scene/Node.h"

class QX_MemberAttribult : public kite::Object {
public:
    QX_MemberAttribult(const char* name, kite::Node* node) : name_(name ? name : ""), node_(node) {}
    const std::string& getName() const { return name_; }
    // The node while it lives; null after.
    kite::Node* getNode() const { return node_.get(); }

private:
    std::string name_;
    kite::WeakRef<kite::Node> node_;
};

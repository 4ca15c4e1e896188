// A window that reads any layout and keeps its named members for lookup by name.
//
// Every member the layout names is recorded (name, node held weakly) and the
// hook answers false, so the layout reader counts none as taken; the base
// window's tutorial binding does not run for these windows. operator[] gives the node of the first record of a
// name. When the window dies its children go first; then each record's node
// that still lives and still has a parent leaves that parent.
#pragma once

#include <vector>

#include "QX_MemberAttribult.h"
#include "QX_ResWindow.h"

class QX_CcbAutoMemberWnd : public QX_ResWindow {
public:
    // Null when the layout cannot be read.
    static QX_CcbAutoMemberWnd* create(const char* layoutFile);
    ~QX_CcbAutoMemberWnd() override;
    using QX_ResWindow::init;
    virtual bool init(const char* layoutFile);

    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    kite::Node* operator[](const char* name) const;
    const std::vector<kite::RefPtr<QX_MemberAttribult>>& members() const { return members_; }

private:
    std::vector<kite::RefPtr<QX_MemberAttribult>> members_;
};

/*
 * Builds one chat row by loading a layout and putting rich text in place of its placeholder
 * labels, then turns taps into calls on the chat window around it. Whether the line is the
 * player's own is settled once in init and decides the layout, the alignment and the name mark-up.
 * The bubble and the row height both follow the measured text, so the text has to exist before
 * either is computed. Taps search for the QX_LayerChatList ancestor each time, so a row outside
 * such a window shows its line but reacts to nothing.
 */
#include "QX_NodeChatInformation.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_LayerChatBoard.h"
#include "QX_LayerChatList.h"
#include "QX_Log.h"
#include "QX_RoleData.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

const kite::LayoutDeclaration& QX_NodeChatInformation::declaration() {
    typedef QX_NodeChatInformation L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("size", &L::size)
                                                 .size(600, 100)
                                                 .member("m_pRoleName", &L::m_pRoleName)
                                                 .member("m_pContent", &L::m_pContent)
                                                 .member("m_pContentSprite", &L::m_pContentSprite)
                                                 .member("roleIcon", &L::roleIcon)
                                                 .member("menu", &L::menu)
                                                 .on("onClickRole")
                                                 .menuHandler("onClickRole", &L::onClickRole)
                                                 .build();
    return d;
}

bool QX_NodeChatInformation::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    // The menu lets its touches through, so that a touch starting on the role button can also
    // reach other receivers.
    if (target == this && memberName != nullptr && std::string(memberName) == "menu") {
        if (auto* m = dynamic_cast<kite::Menu*>(node)) m->setSwallowsTouches(false);
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

std::string QX_NodeChatInformation::nameMarkup(const QX_ChatData& line, bool own) {
    // Room for both names plus 160 bytes of fixed text and terminator. The longest format, the own
    // private line, needs 109 bytes in UTF-8 besides the name. If a format outgrew the reserve,
    // snprintf would cut off the closing tags, so raise the number along with the text.
    std::vector<char> text(line.m_strRoleName.size() + line.getRoleTarget().size() + 160);
    // The link number says whom a tap addresses: an own private line to "Bob" carries 01 and shows
    // the target, a received one from "Bob" carries 00 and shows the sender. Any other channel
    // gets a plain name without a link.
    if (line.getChannelType() == 2 && own) {
        snprintf(text.data(), text.size(),
                 "[color=debea9]你悄悄的对[/color] [link=90ff80=01][color=90ff80]%s[/color][/link] "
                 "[color=debea9]说[/color]",
                 line.getRoleTarget().c_str());
    } else if (line.getChannelType() == 2) {
        snprintf(text.data(), text.size(),
                 "[link=90ff80=00][color=90ff80]%s[/color][/link] [color=debea9]悄悄的对你说[/color]",
                 line.m_strRoleName.c_str());
    } else {
        snprintf(text.data(), text.size(), "[color=91f96e]%s[/color]", line.m_strRoleName.c_str());
    }
    return text.data();
}

bool QX_NodeChatInformation::init(QX_ChatData* line) {
    if (line == nullptr || !QX_ResWindow::init()) return false;
    line_ = line;
    QX_RoleData* role = QX_RoleData::getInstance();
    // The UID is cast so that both sides compare as unsigned.
    own_ = line->getRoleID() == static_cast<unsigned int>(role->getUID());
    kite::Node* root = loadResource(own_ ? kOwnLayout : kOtherLayout);
    if (root == nullptr) return false;
    addChild(root);

    const std::string names = nameMarkup(*line, own_);
    name_ = RichText::create(names.c_str(), 24, kite::Size(0, 0), own_ ? RichText::kAlignRight : RichText::kAlignLeft,
                             RichText::kAlignTop);
    if (name_) {
        name_->setDelegate(this);
        if (m_pRoleName) {
            // The placeholder hands over position, anchor and parent before it is removed, since
            // its parent can no longer be asked for afterwards. If the layout has no such label,
            // the text goes straight under the root.
            name_->setPosition(m_pRoleName->position());
            name_->setAnchor(m_pRoleName->anchor());
            if (kite::Node* parent = m_pRoleName->parent()) parent->addChild(name_.get());
            m_pRoleName->removeFromParent();
        } else {
            root->addChild(name_.get());
        }
    }
    const std::string body = "[color=613a1d]" + line->m_strMessage + "[/color]";
    content_ = RichText::create(body.c_str(), 24, kite::Size(340, 0), RichText::kAlignLeft, RichText::kAlignTop);
    if (content_) {
        if (m_pContent) {
            content_->setPosition(m_pContent->position());
            content_->setAnchor(m_pContent->anchor());
            if (kite::Node* parent = m_pContent->parent()) parent->addChild(content_.get());
            m_pContent->removeFromParent();
        } else {
            root->addChild(content_.get());
        }
        if (m_pContentSprite) {
            const kite::Size text = content_->contentSize();
            // The bubble adds 40 to the width and 30 to the height of the text, but is at least 60
            // wide: text of 200 by 48 gives 240 by 78, text of 10 by 24 gives 60 by 54.
            m_pContentSprite->setContentSize(kite::Size(std::max(60.0f, text.width + 40), text.height + 30));
        }
    }
    NSGameHelper::setRoleIcon(roleIcon.get(), line->getIsMale() != 0, line->getHead(), line->getTitle());
    return true;
}

// The height is the larger of the layout's own and the text plus 80. With a nominal height of 100,
// text 48 high gives 128, while text up to 20 high leaves the row at 100. Without a size node the
// width is 0.
kite::Size QX_NodeChatInformation::getNodeSize() const {
    const kite::Size nominal = size ? size->contentSize() : kite::Size();
    const float text = content_ ? content_->contentSize().height + 80 : 0;
    return kite::Size(nominal.width, std::max(nominal.height, text));
}

void QX_NodeChatInformation::onClickRole(kite::Object*) {
    if (!line_) return;
    if (line_->m_strRoleName == QX_RoleData::getInstance()->getName()) return;
    QX_LayerChatList* list = NSGameHelper::findAncestor<QX_LayerChatList>(this);
    if (list == nullptr) {
        QX_LOG("chat line: in no chat window; the click does nothing");
        return;
    }
    // A private line asks for the sender's team at once; any other channel opens the action board,
    // and if the board cannot be created nothing is added.
    if (line_->getChannelType() == 2) {
        list->sendpet_view_other_dtl(line_->getRoleID(), 0);
    } else if (QX_LayerChatBoard* board = QX_LayerChatBoard::create(line_->m_strRoleName.c_str(), line_->getRoleID())) {
        list->addChild(board);
    }
}

void QX_NodeChatInformation::onClickedTextTTF(RichText*, int linkId, kite::Touch*) {
    if (!line_) return;
    QX_LayerChatList* list = NSGameHelper::findAncestor<QX_LayerChatList>(this);
    if (list == nullptr) return;
    kite::RefPtr<QX_NodeChatInformation> keep(this);  // the window may drop this line while it redraws
    // personChat receives a pointer into this record's name, so the record is held here for the
    // whole call, even if line_ is replaced or the row goes away meanwhile.
    kite::RefPtr<QX_ChatData> line = line_;
    // nameMarkup writes only links 00 and 01; other numbers can only come from mark-up inside a
    // name. Numbers besides 0, 1 and 2 are ignored.
    if (linkId == 1) {
        list->personChat(static_cast<int>(line->getTargetUID()), line->getRoleTarget().c_str(), false);
    } else if (linkId == 0) {
        list->personChat(static_cast<int>(line->getRoleID()), line->m_strRoleName.c_str(), false);
    } else if (linkId == 2) {
        list->personChat(static_cast<int>(line->getRoleID()), line->m_strRoleName.c_str(), true);
    }
}

// One chat line: the player's own ("res/chat_node_unit2.ccbi", its name
// aligned right) or another player's ("res/chat_node_unit1.ccbi"), the name
// line and the text as mark-up, the bubble sized to the text, the head.
//
// The name line of a private line links its other player (the target of an
// own line: link 1; the sender of a received one: link 0); a link sets that
// player as the private target of the chat window that holds the line (link 2
// also switches to the private tab). The head or name button of another
// player's line asks for his team (a private line) or opens the action board
// (any other). Names and texts of other players go into the mark-up as sent:
// a link they carry acts only on the players of that line.
#pragma once

#include <string>

#include "QX_ChatData.h"
#include "QX_ResWindow.h"
#include "RichText.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"


class QX_NodeChatInformation : public QX_ResWindow,
                               public RichTextDelegate,
                               public kite::DeclaredLayout<QX_NodeChatInformation> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kOtherLayout = "res/chat_node_unit1.ccbi";
    static constexpr const char* kOwnLayout = "res/chat_node_unit2.ccbi";

    static QX_NodeChatInformation* create(QX_ChatData* line) {
        return kite::createAutoreleased<QX_NodeChatInformation>(line);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(QX_ChatData* line);
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

    kite::Size getNodeSize() const;
    QX_ChatData* getChatData() const { return line_.get(); }
    void setChatData(QX_ChatData* line) { line_ = line; }

    void onClickRole(kite::Object* sender);
    void onClickedTextTTF(RichText* label, int linkId, kite::Touch* touch) override;

    // The mark-up of the name line.
    static std::string nameMarkup(const QX_ChatData& line, bool own);
    bool isOwnLine() const { return own_; }
    RichText* getNameText() const { return name_.get(); }
    RichText* getContentText() const { return content_.get(); }

private:
    kite::RefPtr<kite::Node> size;
    kite::RefPtr<kite::TtfLabel> m_pRoleName;
    kite::RefPtr<kite::TtfLabel> m_pContent;
    kite::RefPtr<kite::NineSliceSprite> m_pContentSprite;
    kite::RefPtr<kite::Sprite> roleIcon;
    kite::RefPtr<kite::Menu> menu;
    kite::RefPtr<QX_ChatData> line_;
    kite::RefPtr<RichText> name_;
    kite::RefPtr<RichText> content_;
    bool own_ = false;
};

// The role detail panel: the role's portrait, name, level, experience and VIP
// level, the rename dialog, the head chooser, the VIP pages and the settings
// rows in a vertical list (the server's settings block chooses the rows; the
// clear-cache row is always last). Gift codes go out as 12201 and come back as
// 12202.
//
// While the panel exists the role header's buttons are off under
// "QX_LayerRoleDetail"; its window flag keeps the header shown.
//
// 10158 (a new head portrait) is read from the reply itself: on result 1 the
// record's head takes the reply's head id and the portrait is drawn again,
// whoever else (the header, the chooser) handles the same reply, and in
// whatever order. Result 1 without a readable head id changes nothing.
//
// Reading 12202 stops at the first value that cannot be read: no reward comes
// from an unread value and no more entries are taken than the bytes hold (a
// cut reply gives the rewards read so far).
#pragma once

#include <string>

#include "QX_MessageEditDeleate.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class ControlButton;
class ObjectArray;
class ScrollView;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerRoleDetail : public QX_ResWindow,
                           public QX_MessageEditDeleate,
                           public kite::DeclaredLayout<QX_LayerRoleDetail> {
public:
    KITE_CREATE(QX_LayerRoleDetail)
    QX_LayerRoleDetail();
    ~QX_LayerRoleDetail() override;
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onResetWnd() override;
    void initUnits();
    void addNodeToLayer(kite::Node* layer, int kind);
    // Sends the code (waiting indicator, 12201) and remembers it. False with the
    // toast "输入为空" for an empty code, and false with nothing raised or
    // remembered when the request is refused (a code too long for a frame).
    bool sendgift_request(const char* code);
    void setString(const char* text) override;
    void onMsgRecv(kite::Object* node, SocketResponse* response);

    void onCloseClick(kite::Object* sender);
    void onVipClick(kite::Object* sender);
    void onChangeHeadClicked(kite::Object* sender, unsigned int events);
    void onChangeNameClicked(kite::Object* sender, unsigned int events);
    void onCmdClicked(kite::Object* sender, unsigned int events);

    // The nearest ancestor of the node that is a role detail panel, or null.
    static QX_LayerRoleDetail* nearest(kite::Node* node);
    // The rewards of a 12202 result 1, read from the cursor on (see above).
    static void readGiftRewards(QX_MsgBuffer* buffer, kite::ObjectArray* out);

    // ---- Read-back
    const std::string& getLastCode() const { return lastCode_; }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::Node* getRowLayer() const { return rows_.get(); }
    kite::TtfLabel* getNameLabel() const { return m_pRoleName; }
    kite::TtfLabel* getLevelLabel() const { return m_pRoleLevel; }
    kite::TtfLabel* getExpLabel() const { return m_pRoleExp; }
    kite::TtfLabel* getVipLabel() const { return m_pRoleVip; }
    kite::Sprite* getCard() const { return m_pRoleCard; }
    kite::ControlButton* getCmdButton() const { return m_pCmdBtn; }

    // The gift code and the text of the edit box, and the replies they wait for.
    static constexpr QX_RequestIds kGift{12201, 12202};
    static constexpr QX_RequestIds kTextRequest{10330, 10331};
    static constexpr const char* kLayout = "res/Role_infomation.ccbi";
    static constexpr const char* kName = "QX_LayerRoleDetail";
    static constexpr int kDialogZ = 4;

private:
    // The portrait from the record (NSGameHelper::setRoleIcon; any Sex but 0 is male).
    void drawPortrait();
    void recvGift(QX_MsgBuffer* buffer);

    std::string lastCode_;
    int rowCount_ = 0;
    kite::RefPtr<kite::ScrollView> scroll_;
    kite::RefPtr<kite::Node> rows_;

    // Layout members (nodes of the panel's own layout).
    kite::TtfLabel* m_pRoleName = nullptr;
    kite::TtfLabel* m_pRoleLevel = nullptr;
    kite::TtfLabel* m_pRoleExp = nullptr;
    kite::TtfLabel* m_pRoleVip = nullptr;
    kite::Sprite* m_pRoleCard = nullptr;
    kite::Sprite* m_pRoleFrame = nullptr;
    kite::Node* m_pPanel = nullptr;
    kite::ControlButton* m_pCmdBtn = nullptr;

    // The new head, the two replies above and the rename result.
    QX_ReplyRegistration replies_{this, &QX_LayerRoleDetail::onMsgRecv, {10158, 10331, 12202, 10142}};
};

// Role creation: the trainer's sex, a typed or random name (checked by the
// server, 10016 -> 10017), an optional invite code; then the first partner
// (QX_RoleLayerSelectPartner), the role (10003 -> 10004) and the partner claim
// (10182 -> 10183), and the loading scene. An account that has a role but no
// partner opens straight on the partner choice.
//
// Name lists come from "config/role_name.xml": the root's `name` elements; a
// first attribute `type` sets the current type (1 at the start; it stays for
// the following elements), the attribute after it (or the first) is `name`.
// Types 0/1 are the male/female first parts, 2/3 the male/female second parts.
//
// A swipe over the "m_pTouchSize" area (a flip window of its size and place,
// delta 100) switches the trainer's sex, as the two sex buttons do.
//
// Registrations: 10004 and 10183 for the window's life, 10017 per name check.
// Every reply value is read before it is used: a reply cut before its result
// shows nothing and changes nothing.
#pragma once

#include <string>
#include <vector>

#include "QX_FlipDelegate.h"
#include "QX_LayerFlipWindow.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/EditBox.h"

namespace kite {
class MenuItem;
class Scene;
class Sprite;
}  // namespace kite
class QX_LayerAnimation;
class QX_MsgBuffer;
class SocketResponse;

class QX_SceneRoleCreate : public QX_ResWindow,
                           public kite::EditBoxDelegate,
                           public QX_FlipDelegate,
                           public kite::LayoutDeclarationSource {
public:
    KITE_CREATE(QX_SceneRoleCreate)
    QX_SceneRoleCreate();
    ~QX_SceneRoleCreate() override;
    bool init() override;
    static kite::Scene* scene();

    // One declaration per layout: the plain page, and the page with the invite-code box.
    const kite::LayoutDeclaration* layoutDeclaration() const override;

    void editBoxEditingDidBegin(kite::EditBox* box) override;
    void editBoxEditingDidEnd(kite::EditBox* box) override;
    void editBoxTextChanged(kite::EditBox* box, const std::string& text) override;
    void editBoxReturn(kite::EditBox* box) override;
    // Either swipe switches to the other sex.
    void onFlipLeft() override;
    void onFlipRight() override;

    void onMaleClicked(kite::Object* sender);
    void onFemaleClicked(kite::Object* sender);
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onRandomClicked(kite::Object* sender, unsigned int events);
    void onNextStepClicked(kite::Object* sender, unsigned int events);
    void onActionStop(kite::Node*) {}
    // The end of an opening animation: the animation layer goes.
    void onAnimationEnd(kite::Node* animation);

    // The name checks; true when they pass (a box or a toast tells why not).
    bool checkUserName(const char* name);
    // A random name of the current sex into "Account"; an empty list leaves it.
    void randomName();
    void sendrolename_check(const std::string& name);
    void sendaccount_create();
    void sendrole_select_pet();
    // The partner layer's choice.
    void onMonsterSeleted(unsigned short typeId);
    // Moves the two trainer sprites (0.2 s each).
    void swap(unsigned char sex);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    // The name check's registration (10017), made before each check is sent.
    void registerNameCheckReply();

    unsigned char getSex() const { return sex_; }
    unsigned short getPartnerTypeId() const { return partnerTypeId_; }
    const std::vector<std::string>& nameList(int type) const { return names_[type]; }
    kite::EditBox* getAccountBox() const { return Account; }
    kite::EditBox* getKeyBox() const { return key; }
    const std::string& getLayoutName() const { return layoutName_; }
    // The swipe window over "m_pTouchSize" (null without that node).
    QX_LayerFlipWindow* getFlipWindow() const { return flip_.get(); }

    static constexpr const char* kLayout = "res/role_layer_create.ccbi";
    static constexpr const char* kLayoutWithCode = "res/role_layer_create_android.ccbi";
    static constexpr const char* kAnimationLayout = "res/excessive_layer.ccbi";
    static constexpr const char* kNameFile = "config/role_name.xml";
    static constexpr int kNameCheckId = 10016;
    static constexpr int kNameCheckReplyId = 10017;
    static constexpr QX_RequestIds kNameCheck{kNameCheckId, kNameCheckReplyId};
    static constexpr int kCreateId = 10003;
    static constexpr int kCreateReplyId = 10004;
    static constexpr QX_RequestIds kCreate{kCreateId, kCreateReplyId};
    static constexpr int kSelectPetId = 10182;
    static constexpr int kSelectPetReplyId = 10183;
    static constexpr QX_RequestIds kSelectPet{kSelectPetId, kSelectPetReplyId};
    static constexpr int kMaxNameUnits = 8;
    static constexpr float kFlipDelta = 100.0f;

    // In declared-layout mode without a layout file, the opening animation's
    // layout (timelines "1" and "2") comes from its declaration.
    static void declareAnimationLayout();

private:
    static const kite::LayoutDeclaration& declaration(bool withCode);
    bool loadNames();
    void chooseSex(unsigned char sex);
    void addFlipWindow();
    void recvNameCheck(QX_MsgBuffer* b);
    void recvCreate(QX_MsgBuffer* b);
    void recvSelectPet(QX_MsgBuffer* b);

    unsigned char sex_ = 2;
    unsigned short partnerTypeId_ = 0;
    std::vector<std::string> names_[4];
    kite::Point maleStart_, femaleStart_;
    std::string layoutName_ = kLayout;
    kite::RefPtr<QX_LayerAnimation> animation_;
    kite::WeakRef<QX_LayerFlipWindow> flip_;  // its parent, a node of the layout, keeps it

    kite::MenuItem* Male = nullptr;
    kite::MenuItem* Female = nullptr;
    kite::Sprite* sprite_male = nullptr;
    kite::Sprite* sprite_famale = nullptr;
    kite::Node* m_pTouchSize = nullptr;
    kite::EditBox* Account = nullptr;
    kite::EditBox* key = nullptr;

    // The role and the partner claim, for the window's life; the name check, around each check.
    QX_ReplyRegistration replies_{this, &QX_SceneRoleCreate::onMsgRecv, {kCreateReplyId, kSelectPetReplyId}};
    QX_ReplyRegistration nameCheckReply_{this, &QX_SceneRoleCreate::onMsgRecv, {kNameCheckReplyId}};
};

/*
 * Takes a new player from choosing a sex and a name to owning a first partner, then hands over to
 * the loading scene. The form sends the name for checking, an accepted name opens the partner
 * window, and the choice made there returns through onMonsterSeleted(). That creates the account,
 * and the successful reply triggers the claim of the partner. A player who has a role but no
 * partner skips the form and goes straight to the partner window. sex_ and partnerTypeId_ carry
 * the choices between these steps.
 */
#include "QX_SceneRoleCreate.h"

#include <cstdio>

#include "NSDebugSpace.h"
#include "NSGameHelper.h"
#include "QX_DirtyWordsCheck.h"
#include "QX_GVMgr.h"
#include "QX_LayerAnimation.h"
#include "QX_LayerChangeName.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "QX_RoleLayerSelectPartner.h"
#include "QX_RoleXml.h"
#include "QX_SceneLoading.h"
#include "QX_ServerList.h"
#include "QX_XmlReader.h"
#include "SocketResponse.h"
#include "kite/actions/MoveToAction.h"
#include "kite/base/Utf8.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/services/Random.h"
#include "kite/ui/SpriteMenuItem.h"

namespace {

const float kSwapSeconds = 0.2f;
const float kNameWaitSeconds = 15.0f;
const float kCreateWaitSeconds = 30.0f;
const float kClaimWaitSeconds = 5.0f;

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

void illegalName() { messages()->showMessage("错误", "含有非法字符, 请修改您的名字", "确定"); }

// Keeps the two sex buttons exclusive. Either pointer may be null when the layout lacks that item.
void select(kite::MenuItem* on, kite::MenuItem* off) {
    if (on != nullptr) on->selected();
    if (off != nullptr) off->unselected();
}

}  // namespace

QX_SceneRoleCreate::QX_SceneRoleCreate() = default;

QX_SceneRoleCreate::~QX_SceneRoleCreate() = default;

// Both variants are built once and live for the whole run, so the returned reference stays valid.
// They differ in the "key" edit box, which is bound just for the layout with the code field.
const kite::LayoutDeclaration& QX_SceneRoleCreate::declaration(bool withCode) {
    auto build = [](bool code) {
        kite::LayoutDeclaration::Builder<QX_SceneRoleCreate> b;
        b.member("Male", &QX_SceneRoleCreate::Male)
            .on("onMaleClicked")
            .member("Female", &QX_SceneRoleCreate::Female)
            .on("onFemaleClicked")
            .member("sprite_male", &QX_SceneRoleCreate::sprite_male)
            .member("sprite_famale", &QX_SceneRoleCreate::sprite_famale)
            .member("m_pTouchSize", &QX_SceneRoleCreate::m_pTouchSize)
            .member("Account", &QX_SceneRoleCreate::Account);
        if (code) b.member("key", &QX_SceneRoleCreate::key);
        b.menuHandler("onMaleClicked", &QX_SceneRoleCreate::onMaleClicked)
            .menuHandler("onFemaleClicked", &QX_SceneRoleCreate::onFemaleClicked)
            .controlHandler("onCommitClicked", &QX_SceneRoleCreate::onCommitClicked)
            .controlHandler("onRandomClicked", &QX_SceneRoleCreate::onRandomClicked)
            .controlHandler("onNextStepClicked", &QX_SceneRoleCreate::onNextStepClicked);
        return b.build();
    };
    static const kite::LayoutDeclaration plain = build(false);
    static const kite::LayoutDeclaration code = build(true);
    return withCode ? code : plain;
}

const kite::LayoutDeclaration* QX_SceneRoleCreate::layoutDeclaration() const {
    return &declaration(layoutName_ == kLayoutWithCode);
}

// Registers a stand-alone description of the animation with the timelines "1" and "2", which this
// window and the partner window play. It steps aside when the layout is already registered or a
// real file for it exists, so repeated calls are harmless.
void QX_SceneRoleCreate::declareAnimationLayout() {
    if (!kite::LayoutReader::isDeclaredLayoutMode()) return;
    if (kite::LayoutRegistry::getInstance()->find(kAnimationLayout) != nullptr) return;
    if (!kite::FileSystem::getInstance()->fullPathForFilename(kAnimationLayout).empty()) return;
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_SceneRoleCreate>().timeline("1", 1.0f).timeline("2", 1.0f).build();
    kite::LayoutRegistry::getInstance()->registerLayout(kAnimationLayout, decl.toDocument());
}

kite::Scene* QX_SceneRoleCreate::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    if (QX_SceneRoleCreate* window = create()) s->addChild(window);
    setTestScene(s, "QX_SceneRoleCreate");
    return s;
}

bool QX_SceneRoleCreate::init() {
    if (!QX_ResWindow::init()) return false;
    // The reply registration starts before the branch below because the partner window can lead to
    // a claim request without the form ever being built.
    replies_.start();
    if (!loadNames()) QX_LOG("init name templete failed.");

    declareAnimationLayout();
    animation_ = QX_LayerAnimation::create(kAnimationLayout);

    QX_ServerList* list = QX_ServerList::getInstance();
    // The role exists but its partner was not chosen. The partner window opens with its close
    // button hidden, as there is no form beneath it to return to.
    if (list->getisCreateRole() && !list->getIsSelectParnter()) {
        if (QX_RoleLayerSelectPartner* partner = QX_RoleLayerSelectPartner::create()) {
            partner->showClose(false);
            pushWindow(partner, false);
        }
        return true;
    }

    // Chosen before loadResource(), since layoutDeclaration() compares layoutName_ to decide
    // whether the code box is bound.
    layoutName_ = list->getIsShowCode() == 1 ? kLayoutWithCode : kLayout;
    kite::Node* root = loadResource(layoutName_.c_str());
    if (root != nullptr) addChild(root);
    // The resting places are recorded before swap() starts any movement; taken later, they could
    // be points halfway along a move and both sprites would drift.
    if (sprite_male != nullptr) maleStart_ = sprite_male->position();
    if (sprite_famale != nullptr) femaleStart_ = sprite_famale->position();
    for (kite::EditBox* box : {Account, key}) {
        // key stays null with the plain layout, so each box is tested by itself.
        if (box == nullptr) continue;
        box->setFontColor(kite::Color3B::white());
        box->setDelegate(this);
    }
    randomName();
    for (kite::MenuItem* item : {Male, Female})
        if (kite::SpriteMenuItem* sprite = dynamic_cast<kite::SpriteMenuItem*>(item)) sprite->setPressScaling(false);
    select(Female, Male);
    // With 2 both targets are the recorded starting places, so the sprites stay where the layout
    // put them.
    swap(2);
    addFlipWindow();

    if (animation_) {
        addChild(animation_.get(), 100);
        animation_->runAnimationWithCallBack("1", this, KITE_NODE_CALL(QX_SceneRoleCreate::onAnimationEnd));
    }
    return true;
}

void QX_SceneRoleCreate::addFlipWindow() {
    // The swipe area is a sibling of m_pTouchSize, so the marker's parent is needed as well as the
    // marker. Without them the buttons still switch the sex.
    kite::Node* holder = m_pTouchSize != nullptr ? m_pTouchSize->parent() : nullptr;
    if (holder == nullptr) {
        QX_LOG("QX_SceneRoleCreate: no m_pTouchSize in the layout, no swipe to switch the sex");
        return;
    }
    QX_LayerFlipWindow* flip = QX_LayerFlipWindow::create();
    if (flip == nullptr) return;
    flip->setDelta(kFlipDelta);
    flip->setCallBack(this, KITE_CALL(QX_SceneRoleCreate::onFlipLeft), KITE_CALL(QX_SceneRoleCreate::onFlipRight));
    // A layer's rectangle in its parent is (position, content size).
    const kite::Rect area = m_pTouchSize->boundingBox();
    flip->setContentSize(area.size);
    flip->setPosition(area.origin);
    // It must go into this parent because boundingBox() is expressed in the parent's coordinates.
    // An area at (100, 50) would land elsewhere if the layer were added to the window itself.
    holder->addChild(flip);
    flip_ = flip;
}

// Sorts the names into four lists by type. A "type" attribute counts just when it comes first in
// the element, and it stays in force for the following elements that have none: after one with
// type 2, a bare name also goes into list 2. Names before any type go into list 1.
bool QX_SceneRoleCreate::loadNames() {
    QX_RoleXml::Doc doc(QX_XmlReader::readXml(kNameFile));
    xmlNode* root = doc.root();
    if (root == nullptr) return false;
    int type = 1;
    for (xmlNode* n = root->children; n != nullptr; n = n->next) {
        if (!QX_RoleXml::isElement(n) || !QX_RoleXml::named(n, "name")) continue;
        xmlAttr* a = n->properties;
        if (a != nullptr && QX_RoleXml::named(a, "type")) {
            type = static_cast<int>(QX_RoleXml::toInt(a));
            a = a->next;
        }
        if (a == nullptr || !QX_RoleXml::named(a, "name")) continue;
        // The range test protects the array index. A type outside 0 to 3 still becomes the current
        // one, so the untyped names after it are dropped too.
        if (type >= 0 && type <= 3) names_[type].push_back(QX_RoleXml::value(a));
    }
    return true;
}

void QX_SceneRoleCreate::onAnimationEnd(kite::Node* animation) {
    if (animation != nullptr) animation->removeFromParent(true);
    // Cleared after the removal, so the member does not go on holding a layer that has finished
    // its work.
    animation_ = nullptr;
}

// ---- Edit boxes

void QX_SceneRoleCreate::editBoxEditingDidBegin(kite::EditBox* box) {
    QX_LOG("editBox %p DidBegin !", static_cast<void*>(box));
}

void QX_SceneRoleCreate::editBoxEditingDidEnd(kite::EditBox* box) {
    QX_LOG("editBox %p DidEnd !", static_cast<void*>(box));
    if (box == nullptr) return;
    const std::string text = box->text();
    const std::string stripped = NSGameHelper::withoutSixPerEmSpaces(text);
    // The text is written back just when stripping changed it, which leaves an unaffected box
    // alone.
    if (stripped != text) box->setText(stripped.c_str());
}

void QX_SceneRoleCreate::editBoxTextChanged(kite::EditBox* box, const std::string& text) {
    QX_LOG("editBox %p TextChanged, text: %s ", static_cast<void*>(box), text.c_str());
}

void QX_SceneRoleCreate::editBoxReturn(kite::EditBox* box) { QX_LOG("editBox %p was returned !", static_cast<void*>(box)); }

// ---- Sex and name

void QX_SceneRoleCreate::chooseSex(unsigned char sex) {
    // The buttons are set even if the sex stays the same, because pressing the chosen one may have
    // altered its look. The early return below then spares a typed name from being replaced by a
    // random one.
    if (sex == 1) select(Male, Female);
    else select(Female, Male);
    if (sex_ == sex) return;
    sex_ = sex;
    swap(sex);
    randomName();
}

void QX_SceneRoleCreate::onMaleClicked(kite::Object*) { chooseSex(1); }
void QX_SceneRoleCreate::onFemaleClicked(kite::Object*) { chooseSex(2); }
// With two choices, a swipe in either direction means the other one, so both handlers toggle.
void QX_SceneRoleCreate::onFlipLeft() { chooseSex(sex_ == 1 ? 2 : 1); }
void QX_SceneRoleCreate::onFlipRight() { chooseSex(sex_ == 1 ? 2 : 1); }
void QX_SceneRoleCreate::onCommitClicked(kite::Object*, unsigned int) { QX_LOG("Unused function"); }
void QX_SceneRoleCreate::onRandomClicked(kite::Object*, unsigned int) { randomName(); }

// Slides the two sprites to absolute targets: crossed for sex 1, at home for any other value. With
// the male starting at x 100 and the female at x 500, swap(1) sends the female to 100 and the male
// to 500, and swap(2) brings both back.
void QX_SceneRoleCreate::swap(unsigned char sex) {
    if (sprite_male == nullptr || sprite_famale == nullptr) return;
    const bool crossed = sex == 1;
    // Running moves are stopped first, or a quick second switch would leave two moves pulling one
    // sprite to different places. As the targets are absolute, starting from halfway does no harm.
    sprite_famale->stopAllActions();
    sprite_male->stopAllActions();
    sprite_famale->runAction(kite::MoveToAction::create(kSwapSeconds, crossed ? maleStart_ : femaleStart_));
    sprite_male->runAction(kite::MoveToAction::create(kSwapSeconds, crossed ? femaleStart_ : maleStart_));
}

// Joins a first and a second part: lists 0 and 2 for sex 1, lists 1 and 3 otherwise. If either
// list is empty the box keeps its text, which also avoids a remainder by zero below.
void QX_SceneRoleCreate::randomName() {
    const std::vector<std::string>& first = names_[sex_ == 1 ? 0 : 1];
    const std::vector<std::string>& second = names_[sex_ == 1 ? 2 : 3];
    if (first.empty() || second.empty() || Account == nullptr) return;
    // The conversion to an unsigned type comes before the remainder, so even a negative draw gives
    // an index inside the list.
    const std::string& a = first[static_cast<size_t>(kite::Random::nextInt()) % first.size()];
    const std::string& b = second[static_cast<size_t>(kite::Random::nextInt()) % second.size()];
    Account->setText((a + b).c_str());
}

// Tests run from emptiness through encoding and length to forbidden words and allowed characters,
// and the first failure shows its message and ends the check. A null name is refused without a
// message.
bool QX_SceneRoleCreate::checkUserName(const char* name) {
    if (name == nullptr) return false;
    const std::string text = name;
    if (text.empty()) {
        messages()->showMessage("名字不能为空");
        return false;
    }
    std::u16string units;
    if (!kite::Utf8::toUtf16(text, units)) {
        illegalName();
        return false;
    }
    // Length is measured in UTF-16 units, not bytes: three common Chinese characters take 9 bytes
    // in UTF-8 but count as 3. A character outside the basic plane counts as 2.
    if (units.size() > static_cast<size_t>(kMaxNameUnits)) {
        messages()->showMessage("错误", "您的名字太长了", "确定");
        return false;
    }
    if (QX_DirtyWordsCheck::getInstance()->checkDatabuf(name)) {
        illegalName();
        return false;
    }
    if (!QX_LayerChangeName::allowedName(text)) {
        illegalName();
        return false;
    }
    return true;
}

void QX_SceneRoleCreate::onNextStepClicked(kite::Object*, unsigned int) {
    if (Account == nullptr) return;
    const std::string name = Account->text();
    if (!checkUserName(name.c_str())) return;
    QX_RoleData::getInstance()->setName(name.c_str());
    messages()->showMessage("", kNameWaitSeconds);
    // Started for each attempt and stopped in recvNameCheck(). It has to precede the request so
    // that the reply finds its listener.
    registerNameCheckReply();
    sendrolename_check(name);
}

void QX_SceneRoleCreate::registerNameCheckReply() { nameCheckReply_.start(); }

void QX_SceneRoleCreate::sendrolename_check(const std::string& name) {
    QX_Request::send(kNameCheck, [&](QX_MsgBuffer& b) {
        b.Write(name.data(), static_cast<unsigned int>(name.size()));
    });
}

void QX_SceneRoleCreate::sendaccount_create() {
    const std::string name = Account != nullptr ? Account->text() : std::string();
    const unsigned char sex = sex_;
    QX_Request::send(kCreate, [&](QX_MsgBuffer& b) {
        b.Write(name.data(), static_cast<unsigned int>(name.size()));
        // The sex follows the name in the request body, so the two writes must keep this order.
        b.writeU8(sex);
    });
}

void QX_SceneRoleCreate::sendrole_select_pet() {
    messages()->showMessage("", kClaimWaitSeconds);
    // The type comes from onMonsterSeleted(), which has to run before this claim is sent. It may
    // be much earlier, as the account creation can lie between the two.
    const unsigned short type = partnerTypeId_;
    QX_Request::send(kSelectPet, [=](QX_MsgBuffer& b) { b.writeU16(type); });
}

void QX_SceneRoleCreate::onMonsterSeleted(unsigned short typeId) {
    // Stored before the branch because both paths need it: the claim sent right away, and the one
    // recvCreate() sends after the account exists.
    partnerTypeId_ = typeId;
    // An existing role just claims its partner. Otherwise the account has to be created first,
    // since the claim follows from that reply.
    if (QX_ServerList::getInstance()->getisCreateRole()) {
        sendrole_select_pet();
        return;
    }
    messages()->showMessage("", kCreateWaitSeconds);
    sendaccount_create();
}

// ---- Replies

void QX_SceneRoleCreate::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) {
        QX_LOG("QX_SceneRoleCreate::onMsgRecv: a reply without a message id");
        return;
    }
    switch (id) {
        case kNameCheckReplyId: recvNameCheck(b); break;
        case kCreateReplyId: recvCreate(b); break;
        case kSelectPetReplyId: recvSelectPet(b); break;
        default: break;
    }
}

void QX_SceneRoleCreate::recvNameCheck(QX_MsgBuffer* b) {
    unsigned char result = 0;
    const bool read = b->readU8(&result);
    // The waiting message and the registration end before the result is examined, so a cut reply
    // also releases the form and the player can try again.
    messages()->removeALLMessage();
    nameCheckReply_.stop();
    if (!read) {
        QX_LOG("recvrolename_check: the reply is cut");
        return;
    }
    switch (result) {
        case 1:
            // The partner window is pushed on top of this one and finds it again by climbing its
            // parents, so this window must stay in place until the choice is made.
            if (QX_RoleLayerSelectPartner* partner = QX_RoleLayerSelectPartner::create()) pushWindow(partner, false);
            break;
        case 3: messages()->showMessage("角色名称已经被使用"); break;
        case 4: messages()->showMessage("非法字符"); break;
        case 5: messages()->showMessage("角色名称长度为1~8个汉字"); break;
        default: break;
    }
}

void QX_SceneRoleCreate::recvCreate(QX_MsgBuffer* b) {
    unsigned char result = 0;
    const bool read = b->readU8(&result);
    messages()->removeALLMessage();
    if (!read) {
        QX_LOG("recvaccount_create: the reply is cut");
        return;
    }
    switch (result) {
        case 1:
            QX_LOG("训练师创建成功");
            // The code is kept for later just when the layout has the box; otherwise the stored
            // one is left untouched.
            if (key != nullptr) QX_ServerList::getInstance()->setInviteCode(key->text());
            // The second half of the choice made in the partner window: the remembered partner is
            // claimed without asking the player again.
            sendrole_select_pet();
            messages()->showMessage("", kNameWaitSeconds);
            QX_GVMgr::getInstance()->creatRole();
            break;
        case 0: messages()->showMessage("创建失败"); break;
        case 2: messages()->showMessage("未知错误"); break;
        case 3: messages()->showMessage("角色名称已经被使用"); break;
        case 4: messages()->showMessage("非法字符"); break;
        case 5: messages()->showMessage("角色名称长度为1~8个汉字"); break;
        case 6: messages()->showMessage("用户已经创建角色"); break;
        default: {
            // The text takes 27 bytes in UTF-8, and with at most three digits and the terminator
            // it needs 31, well within the buffer. A longer wording should be measured again, as
            // snprintf would cut it, perhaps inside a character.
            char text[64];
            std::snprintf(text, sizeof text, "训练师创建错误号：%d", result);
            messages()->showMessage(text);
            break;
        }
    }
}

void QX_SceneRoleCreate::recvSelectPet(QX_MsgBuffer* b) {
    // Removed before the byte is read, so the waiting message also goes when the reply is cut.
    messages()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvrole_select_pet: the reply is cut");
        return;
    }
    if (result == 1) {
        kite::Director::getInstance()->replaceScene(QX_SceneLoading::scene());
        // Success ends here because the scene holding this window is being replaced, and the code
        // below is for refusals.
        return;
    }
    // Logged before the switch, so codes without a message of their own still leave a trace.
    QX_LOG("pet select failed. errcode:%d", result);
    switch (result) {
        case 2: messages()->showMessage("已经领取过了."); break;
        case 3: messages()->showMessage("该精灵不能领取."); break;
        case 4: messages()->showMessage("未知错误."); break;
        default: break;
    }
}

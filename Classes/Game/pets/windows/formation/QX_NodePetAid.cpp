/*
 * Builds one position of a team strip, where a kind number picks the layout, the meaning of the
 * data value and later the effect of a click. The slot keeps no pointer to its page; a click
 * searches the ancestors for the page class that its kind expects, so the slot only works once it
 * has been added below that page. Members bound from the layout are plain pointers that stay null
 * when a layout lacks them, which is why they are checked or handed to NSGameHelper. An unlock
 * reply rebuilds the slot in place: the old layout goes, the kind changes and another layout is
 * read.
 */
#include "QX_NodePetAid.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_LayerEqCompare.h"
#include "QX_LayerGuard.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetTeam.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetList.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

namespace {

// Tests the given node itself first and then each parent, returning the closest one of type T, or
// null at the root or for a null start. Callers pass parent(), so the slot is never its own match.
template <class T>
T* nearest(kite::Node* from) {
    for (kite::Node* n = from; n != nullptr; n = n->parent())
        if (auto* found = dynamic_cast<T*>(n)) return found;
    return nullptr;
}

}  // namespace

// Ends the reply registration as the first step of destruction, while the members that
// recvUnlock() touches still exist.
QX_NodePetAid::~QX_NodePetAid() { replies_.stop(); }

// Built once on first use and shared by all slots. The strings have to match the names used in the
// layout files.
const kite::LayoutDeclaration& QX_NodePetAid::declaration() {
    typedef QX_NodePetAid W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("sprite_face", &W::sprite_face)
                                                    .member("sprite_quality", &W::sprite_quality)
                                                    .member("m_pmenu", &W::m_pmenu)
                                                    .member("m_pNodActive", &W::m_pNodActive)
                                                    .member("m_pInfo", &W::m_pInfo)
                                                    .member("m_pNodeSelect", &W::m_pNodeSelect)
                                                    .menuHandler("onIconClick", &W::onIconClick)
                                                    .build();
    return decl;
}

// Without the flag this returns false at once and the base class never sees the member, so only a
// flagged slot takes the base window's bindings.
bool QX_NodePetAid::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    return baseBinding_ && QX_ResWindow::onAssignMember(target, memberName, node);
}

QX_NodePetAid* QX_NodePetAid::create(unsigned long long data, unsigned char type, bool baseBinding) {
    return kite::createAutoreleased<QX_NodePetAid>(data, type, baseBinding);
}

bool QX_NodePetAid::init(unsigned long long data, unsigned char type, bool baseBinding) {
    // The layout follows the kind, so the values are in place before init.
    data_ = data;
    type_ = type;
    baseBinding_ = baseBinding;
    return init();
}

QX_NodePetAid* QX_NodePetAid::createType(QX_PetData* pet, unsigned char type) {
    return kite::createAutoreleased<QX_NodePetAid>(pet, type);
}

QX_NodePetAid* QX_NodePetAid::createType(unsigned short templateId) {
    return kite::createAutoreleased<QX_NodePetAid>(templateId);
}

// Success means only that the file was read and attached. Callers still test the single members,
// since the layouts differ in what they hold.
bool QX_NodePetAid::readLayout(const char* file) {
    kite::Node* root = loadResource(file);
    if (root == nullptr) {
        QX_LOG("ERROR: QX_NodePetAid could not read %s", file);
        return false;
    }
    addChild(root);
    return true;
}

// The slot's menu lets touches through, so receivers behind it also get a touch that starts on the
// slot.
void QX_NodePetAid::passTouches() {
    if (m_pmenu != nullptr) m_pmenu->setSwallowsTouches(false);
}

// Chooses the layout by type_. A layout that cannot be read is logged but still gives true, so the
// slot then exists without its pictures and the strip keeps its position.
bool QX_NodePetAid::init() {
    if (!QX_ResWindow::init()) return false;
    char text[64];
    switch (type_) {
        case 0:
        case 2:
        case 6:
            if (readLayout(kHeadLayout)) {
                passTouches();
                setIsSelect(false);
            }
            showHead();
            break;
        case 1:
        case 4:
            if (readLayout(kAddLayout)) passTouches();
            break;
        case 3:
            if (readLayout(kLockedLayout) && m_pInfo != nullptr) {
                // Here data_ is a level: 30 gives "Lv.30" with a second line below it.
                std::snprintf(text, sizeof(text), "Lv.%llu\n开启", data_);
                m_pInfo->setString(text);
            }
            break;
        case 5:
            if (readLayout(kUnlockLayout) && m_pInfo != nullptr) {
                // Here data_ is a price: 500 puts "500浆果" on the second line.
                std::snprintf(text, sizeof(text), "  解锁  \n%llu浆果", data_);
                m_pInfo->setString(text);
            }
            break;
        default:
            // Kinds 7 to 12 have no layout here: createType reads the head layout.
            showHead();
            if (type_ == 7) setActive(false);
            break;
    }
    return true;
}

// Unlike init(), this fails when the head layout cannot be read. A null pet is accepted and leaves
// an empty head with data_ 0. Otherwise data_ takes the pet's uid, which a click of kind 7 later
// hands to the team data.
bool QX_NodePetAid::init(QX_PetData* pet, unsigned char type) {
    if (!QX_ResWindow::init()) return false;
    type_ = type;
    if (pet != nullptr) data_ = pet->getPetID();
    if (!readLayout(kHeadLayout)) return false;
    passTouches();
    setIsSelect(false);
    if (pet != nullptr)
        NSGameHelper::setMonsterIconDetailByTid(pet->getPetTypeID(), pet->getPetQuallity(), sprite_face, nullptr,
                                                sprite_quality, true);
    headShown_ = pet != nullptr;
    return true;
}

// Shows a pet by template alone, without a uid. An unknown template id leaves the layout's own
// pictures and still succeeds.
bool QX_NodePetAid::init(unsigned short templateId) {
    if (!QX_ResWindow::init() || !readLayout(kEquipIconLayout)) return false;
    if (QX_PetTemplate* tmpl = QX_PetMgr::getInstance()->getPetTemplateByID(templateId)) {
        NSGameHelper::setSpriteFrame(sprite_face, tmpl->getPetFace());
        NSGameHelper::setHeadFrame(sprite_quality, tmpl->getPetStar(), 0, 0, true);
    }
    // type_ is still 0 here, the kind whose click moves the equipment page, so the menu is
    // switched off to keep this icon display-only.
    NSGameHelper::setEnabled(m_pmenu, false);
    setActive(false);
    return true;
}

// The flag is cleared first so that every early return leaves hasHead() false. A uid of 0 is a
// normal empty slot and stays silent, while a uid without a pet or template is logged.
void QX_NodePetAid::showHead() {
    headShown_ = false;
    if (data_ == 0) return;
    QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(data_);
    if (pet == nullptr || pet->petTemplate() == nullptr) {
        QX_LOG("QX_NodePetAid: no pet of uid %llu", data_);
        return;
    }
    // Quality matters twice: it selects the face for the pet's current form and it takes part in
    // the frame next to the template star.
    const int quality = pet->getPetQuallity();
    NSGameHelper::setSpriteFrame(sprite_face,
                                 pet->petTemplate()->getPetFace(NSGameHelper::getShapeTypeByRank(quality)));
    NSGameHelper::setHeadFrame(sprite_quality, pet->getTemplateStar(), 0, quality, true);
    NSGameHelper::creatMaskSprite(sprite_face, nullptr, false);
    headShown_ = sprite_face != nullptr;
}

void QX_NodePetAid::setMenuTouch(bool on) {
    NSGameHelper::setEnabled(m_pmenu, on);
}

void QX_NodePetAid::setActive(bool show) {
    NSGameHelper::setShown(m_pNodActive, show);
}

void QX_NodePetAid::setIsSelect(bool show) {
    NSGameHelper::setShown(m_pNodeSelect, show);
}

// The frame sprite stands for the whole slot; without one the size is the default Size.
kite::Size QX_NodePetAid::getNodeSize() const {
    return sprite_quality != nullptr ? sprite_quality->contentSize() : kite::Size();
}

void QX_NodePetAid::unlockOffer() {
    const long long berries = static_cast<long long>(QX_RoleData::getInstance()->getReputation());
    // A balance equal to the price is enough: with a price of 500, 499 berries bring the refusal
    // and 500 bring the question.
    if (berries < static_cast<long long>(data_)) {
        QX_Message::sharedQX_Message()->showMessage("浆果不足");
        return;
    }
    char text[128];
    std::snprintf(text, sizeof(text), "训练师解锁需要%llu浆果,是否解锁？", data_);
    QX_Message::sharedQX_Message()->showMessage("解锁", text, "解锁", "取消", this,
                                                KITE_OBJECT_CALL(QX_NodePetAid::goUnlock), nullptr);
}

void QX_NodePetAid::onIconClick(kite::Object*) {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    // An open tutorial dialog is completed by the click before the kind is looked at, so this
    // happens even for kinds that do nothing else.
    if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
    QX_LOG("on click ");
    // The strip position is the tag of the node that holds the slot, not of the slot. Kinds 0, 2,
    // 11 and 12 depend on it, so their page must tag the holder; without a parent it counts as 0.
    const int parentTag = parent() != nullptr ? parent()->tag() : 0;
    switch (type_) {
        case 0:
        case 2:
            if (auto* page = nearest<QX_LayerPetEquipment>(parent())) page->moveToIndex(parentTag);
            else QX_LOG("QX_NodePetAid kind %d: no equipment page above", type_);
            break;
        case 1:
        case 4:
            if (auto* page = nearest<QX_LayerPetEquipment>(parent())) {
                // index_ tells the list which position is being filled, so the page has to call
                // setIndex() before a click can arrive.
                if (QX_NodePetList* list = QX_NodePetList::create(7, index_, type_ == 1 ? 0 : 2))
                    page->pushWindow(list, true);
            } else {
                QX_LOG("QX_NodePetAid kind %d: no equipment page above", type_);
            }
            break;
        case 5:
        case 10:
            unlockOffer();
            break;
        case 6:
            // This kind passes the slot's own tag, unlike the strip heads, which use the holder's.
            if (auto* guard = nearest<QX_LayerGuard>(parent())) guard->setSelectPetID(tag());
            else QX_LOG("QX_NodePetAid kind 6: no guard window above");
            break;
        case 7:
            if (auto* container = nearest<QX_LayerPetCommand>(parent())) {
                // enterPetEquip() takes no argument, so the pet is put into the team data before
                // the call.
                QX_TeamData::getInstance()->setNowPet(data_);
                container->enterPetEquip();
            } else {
                QX_LOG("QX_NodePetAid kind 7: no formation window above");
            }
            break;
        case 9:
            if (auto* team = nearest<QX_LayerPetTeam>(parent())) team->onEnterNodePetList(1, index_, 2);
            else QX_LOG("QX_NodePetAid kind 9: no team page above");
            break;
        case 11:
        case 12:
            if (auto* view = nearest<QX_LayerEqCompare>(parent())) view->moveToIndex(static_cast<unsigned char>(parentTag));
            else QX_LOG("QX_NodePetAid kind %d: no comparison view above", type_);
            break;
        default:
            // 3 and 8 do nothing.
            break;
    }
}

void QX_NodePetAid::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id moves past it, so recvUnlock() finds the result byte next.
    if (!b->readReplyId(id)) return;
    if (id == kUnlockReply) recvUnlock(b);
}

// Removing the children can free the nodes these plain pointers refer to, so all are nulled
// together. The next readLayout() then sets only what its file contains, and the others stay null
// instead of dangling.
void QX_NodePetAid::clearMembers() {
    removeAllChildren();
    sprite_face = nullptr;
    sprite_quality = nullptr;
    m_pmenu = nullptr;
    m_pNodActive = nullptr;
    m_pInfo = nullptr;
    m_pNodeSelect = nullptr;
    headShown_ = false;
}

void QX_NodePetAid::recvUnlock(QX_MsgBuffer* buffer) {
    unsigned char result = 0;
    if (buffer == nullptr || !buffer->readU8(&result)) {
        QX_LOG("ERROR: QX_NodePetAid short unlock reply");
        return;
    }
    // Any other result leaves the slot and its kind as they were.
    if (result != 1) return;
    clearMembers();
    // The kind changes along with the layout, because onIconClick() goes by type_. Kind 10 becomes
    // 9, which opens the list through the team page, and the other becomes 4, which opens it
    // through the equipment page. data_ keeps the old price, which neither of the new kinds reads
    // on a click.
    if (type_ == 10) {
        type_ = 9;
        if (readLayout(kAssistantAddLayout)) passTouches();
    } else {
        type_ = 4;
        if (readLayout(kAddLayout)) passTouches();
    }
}

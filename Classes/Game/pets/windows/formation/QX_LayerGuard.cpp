/*
 * Shows the guard pet placed behind each team pet and lets the player re-roll its attributes while
 * keeping chosen ones locked. onResetWnd packs the filled team slots into a head list and records
 * in slotOf_ which slot each head stands for; setSelectPetID moves the selection, and onResetShow
 * redraws the right-hand data for it. Guard records, prices and ranks come from QX_GuardInterface,
 * so the window itself keeps just the selection, the slot map and the lock flags. Requests go out
 * through that manager with a 1-based team position, and onMsgRecv redraws once one of its replies
 * arrives.
 */
#include "QX_LayerGuard.h"

#include <cstdio>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerFunctionRule.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePet.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetList.h"
#include "QX_PetData.h"
#include "QX_PetGuardAttr.h"
#include "QX_PetGuardData.h"
#include "QX_PetMgr.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "TeamDataStruct.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

namespace {

// Indexed by attribute type. Entry 0 is a filler that attrLabel never hands out, and the labels
// that begin with a percent sign (9, 10, 17, 18) must stay in step with isPercentType, which
// decides how the number before them is written.
const char* const kAttrLabels[QX_LayerGuard::kAttrTypes] = {
    "",     "攻击", "生命", "初始能量", "能量上限", "暴击", "韧性", "命中", "闪避", "%吸血",
    "%反弹", "击晕", "抗晕", "破甲",     "护甲",     "法穿", "法抗", "%攻击", "%生命"};

const char* const kInactive = "未激活";
const char* const kReplaceGuard = "点击替换守护精灵";
const char* const kPlaceGuard = "点击放入守护精灵";

// Gives null for a missing list, an index past its end or an object of another class, so the draw
// loops can ask for each label's attribute without checking the list's length first.
QX_PetGuardAttr* attrAt(kite::ObjectArray* list, unsigned int i) {
    return list != nullptr && i < list->count() ? dynamic_cast<QX_PetGuardAttr*>(list->objectAtIndex(i)) : nullptr;
}

// Sets text and colour together, because a label that showed an attribute before still carries
// that attribute's colour.
void showInactive(kite::TtfLabel* label) {
    if (label == nullptr) return;
    label->setString(kInactive);
    label->setColor(QX_LayerGuard::kGrey);
}

}  // namespace

const kite::Color3B QX_LayerGuard::kGrey(106, 106, 106);
const kite::Color3B QX_LayerGuard::kGreen(0, 234, 0);

// Ties names to the members and handlers of this class. The table is a function-local static,
// built on the first call and shared by later windows; a member renamed here in its string would
// no longer match the name it is bound by.
const kite::LayoutDeclaration& QX_LayerGuard::declaration() {
    typedef QX_LayerGuard W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pTTFCost", &W::m_pTTFCost)
                                                    .member("m_pNodeGuardPet", &W::m_pNodeGuardPet)
                                                    .member("nodeCover", &W::nodeCover)
                                                    .member("m_pTTFAttribute1", &W::m_pTTFAttribute1)
                                                    .member("m_pTTFAttribute2", &W::m_pTTFAttribute2)
                                                    .member("m_pTTFAttribute3", &W::m_pTTFAttribute3)
                                                    .member("m_pTTFAttribute4", &W::m_pTTFAttribute4)
                                                    .member("m_pTTFAttributeEX1", &W::m_pTTFAttributeEX1)
                                                    .member("m_pTTFAttributeEX2", &W::m_pTTFAttributeEX2)
                                                    .member("m_pTTFAttributeEX3", &W::m_pTTFAttributeEX3)
                                                    .member("m_pTTFAttributeEX4", &W::m_pTTFAttributeEX4)
                                                    .member("m_pTTFAttributeEX5", &W::m_pTTFAttributeEX5)
                                                    .member("m_pTTFAttributeEX6", &W::m_pTTFAttributeEX6)
                                                    .member("m_pTTFLock1", &W::m_pTTFLock1)
                                                    .member("m_pTTFLock2", &W::m_pTTFLock2)
                                                    .member("m_pTTFLock3", &W::m_pTTFLock3)
                                                    .member("m_pTTFLock4", &W::m_pTTFLock4)
                                                    .member("m_pTTFLock5", &W::m_pTTFLock5)
                                                    .member("m_pTTFLock6", &W::m_pTTFLock6)
                                                    .member("m_pMenuLock1", &W::m_pMenuLock1)
                                                    .on("onLockClicked1")
                                                    .member("m_pMenuLock2", &W::m_pMenuLock2)
                                                    .on("onLockClicked2")
                                                    .member("m_pMenuLock3", &W::m_pMenuLock3)
                                                    .on("onLockClicked3")
                                                    .member("m_pMenuLock4", &W::m_pMenuLock4)
                                                    .on("onLockClicked4")
                                                    .member("m_pMenuLock5", &W::m_pMenuLock5)
                                                    .on("onLockClicked5")
                                                    .member("m_pMenuLock6", &W::m_pMenuLock6)
                                                    .on("onLockClicked6")
                                                    .member("m_pTTFChangeGuard", &W::m_pTTFChangeGuard)
                                                    .member("m_pNodePet1", &W::m_pNodePet1)
                                                    .member("m_pNodePet2", &W::m_pNodePet2)
                                                    .member("m_pNodePet3", &W::m_pNodePet3)
                                                    .member("m_pNodePet4", &W::m_pNodePet4)
                                                    .member("m_pNodePet5", &W::m_pNodePet5)
                                                    .member("m_pNodePet6", &W::m_pNodePet6)
                                                    .member("m_pNodeLock1", &W::m_pNodeLock1)
                                                    .member("m_pNodeLock2", &W::m_pNodeLock2)
                                                    .member("m_pNodeLock3", &W::m_pNodeLock3)
                                                    .member("m_pNodeLock4", &W::m_pNodeLock4)
                                                    .member("m_pNodeLock5", &W::m_pNodeLock5)
                                                    .member("m_pNodeLock6", &W::m_pNodeLock6)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .menuHandler("onLockClicked1", &W::onLockClicked1)
                                                    .menuHandler("onLockClicked2", &W::onLockClicked2)
                                                    .menuHandler("onLockClicked3", &W::onLockClicked3)
                                                    .menuHandler("onLockClicked4", &W::onLockClicked4)
                                                    .menuHandler("onLockClicked5", &W::onLockClicked5)
                                                    .menuHandler("onLockClicked6", &W::onLockClicked6)
                                                    .controlHandler("onChangeClicked", &W::onChangeClicked)
                                                    .controlHandler("onChangePetClicked", &W::onChangePetClicked)
                                                    .controlHandler("onRuleClicked", &W::onRuleClicked)
                                                    .build();
    return decl;
}

QX_LayerGuard* QX_LayerGuard::create(int index) { return kite::createAutoreleased<QX_LayerGuard>(index); }

QX_LayerGuard::~QX_LayerGuard() = default;

bool QX_LayerGuard::init(int index) {
    if (!QX_ResWindow::init()) return false;
    // The manager first: its handlers then run before the window's.
    QX_GuardInterface::getInstance();
    // Replies lead to onMsgRecv, whose redraw reads its values from the manager; this is why the
    // manager has to be handled first.
    replies_.start();
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) {
        QX_LOG("ERROR: QX_LayerGuard could not read %s", kLayoutFile);
        return false;
    }
    addChild(root);
    // A start index outside the list is not a failure: it is logged and the first head is used
    // instead.
    if (index < 0 || index >= kSlots) {
        QX_LOG("QX_LayerGuard: list index %d outside 0-5, 0 shown", index);
        index = 0;
    }
    // Must be set before onResetWnd, which ends by selecting whatever select_ holds.
    select_ = index;
    onResetWnd();
    return true;
}

// ---- Labels

const char* QX_LayerGuard::attrLabel(unsigned int type) {
    // Type 0 and types past the table give null, which attrText takes as "no label". The parameter
    // is unsigned, so a negative number passed in turns into a huge one and fails the upper bound.
    return type >= 1 && type < static_cast<unsigned int>(kAttrTypes) ? kAttrLabels[type] : nullptr;
}

// Values of these types are held in hundredths of a percent; attrText divides them by 100.
bool QX_LayerGuard::isPercentType(unsigned int type) { return type == 9 || type == 10 || type == 17 || type == 18; }

// Builds the text of one attribute, or an empty string for a type without a label. Type 17 with
// value 1250 gives "+12.50%攻击", and with brackets "(+12.50%攻击)"; type 1 with value 300 gives
// "+300攻击". Brackets have no effect on plain types. The label is passed as an argument and not as
// part of the format, so its own percent sign is printed as it stands.
std::string QX_LayerGuard::attrText(unsigned int type, unsigned int value, bool brackets) {
    const char* label = attrLabel(type);
    if (label == nullptr) {
        QX_LOG("QX_LayerGuard: attribute type %u has no label", type);
        return std::string();
    }
    char text[96];
    if (isPercentType(type))
        std::snprintf(text, sizeof(text), brackets ? "(+%.2f%s)" : "+%.2f%s", static_cast<double>(value) / 100.0, label);
    else
        std::snprintf(text, sizeof(text), "+%u%s", value, label);
    return text;
}

// ---- Members by index

kite::TtfLabel* QX_LayerGuard::getBaseLabel(int i) const {
    // The array is filled anew on each call, since the members get their values after
    // construction. An entry can still be null when the layout did not supply it, so callers check
    // the result as well as the index; the other getters by index work the same way.
    kite::TtfLabel* const all[kBaseLabels] = {m_pTTFAttribute1, m_pTTFAttribute2, m_pTTFAttribute3, m_pTTFAttribute4};
    return i >= 0 && i < kBaseLabels ? all[i] : nullptr;
}

kite::TtfLabel* QX_LayerGuard::getHighLabel(int i) const {
    kite::TtfLabel* const all[kHighLabels] = {m_pTTFAttributeEX1, m_pTTFAttributeEX2, m_pTTFAttributeEX3,
                                              m_pTTFAttributeEX4, m_pTTFAttributeEX5, m_pTTFAttributeEX6};
    return i >= 0 && i < kHighLabels ? all[i] : nullptr;
}

kite::Node* QX_LayerGuard::getLockNode(int i) const {
    kite::Node* const all[kHighLabels] = {m_pNodeLock1, m_pNodeLock2, m_pNodeLock3,
                                          m_pNodeLock4, m_pNodeLock5, m_pNodeLock6};
    return i >= 0 && i < kHighLabels ? all[i] : nullptr;
}

kite::MenuItem* QX_LayerGuard::getLockButton(int i) const {
    kite::MenuItem* const all[kHighLabels] = {m_pMenuLock1, m_pMenuLock2, m_pMenuLock3,
                                              m_pMenuLock4, m_pMenuLock5, m_pMenuLock6};
    return i >= 0 && i < kHighLabels ? all[i] : nullptr;
}

kite::Node* QX_LayerGuard::getPetNode(int i) const {
    kite::Node* const all[kSlots] = {m_pNodePet1, m_pNodePet2, m_pNodePet3, m_pNodePet4, m_pNodePet5, m_pNodePet6};
    return i >= 0 && i < kSlots ? all[i] : nullptr;
}

// ---- State

int QX_LayerGuard::slotOfIndex(int index) const {
    // Turns a head's place in the list into its team slot, or -1 when the index is out of range or
    // no pet stands there.
    return index >= 0 && index < kSlots ? slotOf_[static_cast<size_t>(index)] : -1;
}

// The position used with the guard manager counts from 1, and 0 means that nothing is selected.
// With pets in team slots 0, 2 and 5, slotOf_ is 0, 2, 5, -1, -1, -1, so list index 1 stands for
// slot 2 and gives position 3.
unsigned char QX_LayerGuard::getPosition() const {
    const int slot = slotOfIndex(select_);
    return slot >= 0 ? static_cast<unsigned char>(slot + 1) : 0;
}

// Looks the pet up afresh on each call instead of keeping a pointer: slotOf_ dates from the last
// rebuild, and the slot may have been emptied or the pet lost since. Null covers all of these
// cases.
QX_PetData* QX_LayerGuard::selectedPet() const {
    const int slot = slotOfIndex(select_);
    TeamDataStruct* member = slot >= 0 ? QX_TeamData::getInstance()->getTeamSlot(slot) : nullptr;
    if (member == nullptr || !member->pet) return nullptr;
    return QX_PetMgr::getInstance()->isPetExist(member->pet->getPetID()) ? member->pet.get() : nullptr;
}

// Null means either that no slot is selected or that the manager gives no guard for it;
// onResetShow draws both the same way.
QX_PetGuardData* QX_LayerGuard::selectedGuard() const {
    const unsigned char position = getPosition();
    return position != 0 ? QX_GuardInterface::getInstance()->getPetGuardDataByPos(position) : nullptr;
}

unsigned int QX_LayerGuard::getLockNum() const {
    unsigned int n = 0;
    for (unsigned char lock : locks_)
        if (lock != 0) ++n;
    return n;
}

// The two balances count as one purse for each price check in this window.
long long QX_LayerGuard::gems() {
    // Summed in 64 bits: two large 32-bit counts do not wrap.
    QX_RoleData* role = QX_RoleData::getInstance();
    return static_cast<long long>(role->getGold()) + static_cast<long long>(role->getGoldBoune());
}

// ---- Rebuild, select, redraw

void QX_LayerGuard::onResetWnd() {
    QX_ResWindow::onResetWnd();
    // Entries beyond the last pet found have to read -1, otherwise a smaller team would leave old
    // slots selectable.
    slotOf_.fill(-1);
    for (int i = 0; i < kSlots; ++i)
        if (kite::Node* holder = getPetNode(i)) holder->removeAllChildren();
    QX_TeamData* team = QX_TeamData::getInstance();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    int next = 0;
    // Stops at the end of the team or when the heads are used up, whichever comes first.
    for (int slot = 0; slot < QX_TeamData::kSlots && next < kSlots; ++slot) {
        TeamDataStruct* member = team->getTeamSlot(slot);
        // Skipped slots do not advance next, so the heads stand side by side without gaps.
        if (member == nullptr || !member->pet || !pets->isPetExist(member->pet->getPetID())) continue;
        if (kite::Node* holder = getPetNode(next)) {
            if (QX_NodePetAid* node = QX_NodePetAid::createType(member->pet.get(), 6)) {
                // The tag is the place in the list, not the team slot; slotOf_ translates between
                // them.
                node->setTag(next);
                holder->addChild(node);
            }
        }
        // Recorded even if no head node could be made, so that list places and holders keep
        // matching for the pets that follow.
        slotOf_[static_cast<size_t>(next)] = slot;
        ++next;
    }
    // setSelectPetID returns early when no pet stands at the index, for example with an empty
    // team. Drawing here first makes sure the old guard's data is gone in that case too.
    onResetShow();
    setSelectPetID(select_);
}

// Only the QX_NodePetAid children of the holder take the mark; an empty holder is simply left
// alone.
void QX_LayerGuard::markIndex(int index, bool on) {
    kite::Node* holder = getPetNode(index);
    if (holder == nullptr) return;
    for (kite::Node* child : holder->children())
        if (auto* node = dynamic_cast<QX_NodePetAid*>(child)) node->setIsSelect(on);
}

// Selects a head and starts it with no locks. An index outside the list falls back to 0, while a
// valid index without a pet changes nothing, neither the mark nor the locks.
void QX_LayerGuard::setSelectPetID(int index) {
    if (index < 0 || index >= kSlots) {
        QX_LOG("QX_LayerGuard: list index %d outside 0-5, 0 selected", index);
        index = 0;
    }
    const int slot = slotOfIndex(index);
    TeamDataStruct* member = slot >= 0 ? QX_TeamData::getInstance()->getTeamSlot(slot) : nullptr;
    if (member == nullptr || !member->pet) return;
    // The old mark is cleared before the new one is set. When the same index is selected again, as
    // after a rebuild, the reverse order would leave it unmarked.
    markIndex(select_, false);
    markIndex(index, true);
    select_ = index;
    // Locks refer to attribute rows of one guard, so they must not carry over to another one. The
    // buttons are enabled along with this, since an enabled button is what stands for an open
    // lock.
    locks_.fill(0);
    for (int i = 0; i < kHighLabels; ++i)
        NSGameHelper::setEnabled(getLockButton(i), true);
    onResetShow();
}

// Redraws guard icon, attributes and price for the current selection, without touching the locks.
// After a re-roll the locked rows therefore stay locked and the price still includes them.
void QX_LayerGuard::onResetShow() {
    if (m_pNodeGuardPet != nullptr) m_pNodeGuardPet->removeAllChildren();
    QX_PetGuardData* guard = selectedGuard();
    if (guard != nullptr) {
        // May be null; the guard's attributes are drawn all the same, and drawBase then leaves out
        // the star colour.
        QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(guard->getPetUid());
        // A guard pet the manager does not hold (or without its template) has no icon.
        if (QX_NodePet* icon = QX_NodePet::create(guard->getPetUid(), true)) {
            icon->showLevel(false);
            icon->showName(false);
            icon->showNameBg(false);
            // The icon is for display here, so its own menu is kept from taking touches.
            icon->setMenuTouch(false);
            if (m_pNodeGuardPet != nullptr) m_pNodeGuardPet->addChild(icon);
        } else {
            QX_LOG("QX_LayerGuard: no icon for guard pet %llu", guard->getPetUid());
        }
        NSGameHelper::setText(m_pTTFChangeGuard, kReplaceGuard);
        drawBase(guard, pet);
        drawHigh(guard);
    } else {
        NSGameHelper::setText(m_pTTFChangeGuard, kPlaceGuard);
        for (int i = 0; i < kBaseLabels; ++i) showInactive(getBaseLabel(i));
        // A null guard makes each row inactive and hides its lock.
        drawHigh(nullptr);
    }
    showCost(QX_GuardInterface::getInstance()->getCostByLockNum(getLockNum()));
}

// The first two rows are plain text in the colour of the guard pet's star, the last two are green
// and ask for brackets. Rows for which the list has no attribute are shown as inactive.
void QX_LayerGuard::drawBase(QX_PetGuardData* guard, QX_PetData* pet) {
    kite::ObjectArray* base = guard->getBaseAttr();
    for (int i = 0; i < kBaseLabels; ++i) {
        kite::TtfLabel* label = getBaseLabel(i);
        if (label == nullptr) continue;
        QX_PetGuardAttr* attr = attrAt(base, static_cast<unsigned int>(i));
        if (attr == nullptr) {
            showInactive(label);
            continue;
        }
        const bool upper = i < 2;
        label->setString(attrText(attr->getAttrType(), attr->getAddValue(), !upper).c_str());
        if (!upper)
            label->setColor(kGreen);
        else if (pet != nullptr)
            NSGameHelper::setColorByStar(label, pet->getTemplateStar());
    }
}

// Row i of the list, label i and lock i belong together, and locks_ uses the same index. The
// colour comes from the rank the manager gives for the value within its type, not from the pet's
// star.
void QX_LayerGuard::drawHigh(QX_PetGuardData* guard) {
    kite::ObjectArray* high = guard != nullptr ? guard->getHightAttr() : nullptr;
    QX_GuardInterface* guards = QX_GuardInterface::getInstance();
    for (int i = 0; i < kHighLabels; ++i) {
        kite::TtfLabel* label = getHighLabel(i);
        kite::Node* lock = getLockNode(i);
        QX_PetGuardAttr* attr = attrAt(high, static_cast<unsigned int>(i));
        // Done before the label check, so a lock is shown or hidden even if its label is missing.
        // A row without an attribute offers nothing to lock.
        NSGameHelper::setShown(lock, attr != nullptr);
        if (label == nullptr) continue;
        if (attr == nullptr) {
            showInactive(label);
            continue;
        }
        label->setString(attrText(attr->getAttrType(), attr->getAddValue(), false).c_str());
        NSGameHelper::setColorByStar(label, guards->getRankByValAndType(attr->getAddValue(), attr->getAttrType()));
    }
}

void QX_LayerGuard::showCost(unsigned int price) {
    if (m_pTTFCost == nullptr) return;
    // Sixteen bytes hold the longest 32-bit number, ten digits, with its terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%u", price);
    m_pTTFCost->setString(text);
}

// ---- Locks

void QX_LayerGuard::setLockCost(int index) {
    if (index < 0 || index >= kHighLabels) {
        QX_LOG("QX_LayerGuard: no lock %d", index);
        return;
    }
    unsigned char& flag = locks_[static_cast<size_t>(index)];
    kite::MenuItem* button = getLockButton(index);
    // Flipped through the reference before counting, so getLockNum and the price below already
    // include this change.
    flag = flag != 0 ? 0 : 1;
    NSGameHelper::setEnabled(button, flag == 0);
    const unsigned int n = getLockNum();
    // At least one row has to stay open for the re-roll. With five locks set, a tap on the sixth
    // makes n 6; the flag goes back to 0 and the button is enabled again.
    if (n == static_cast<unsigned int>(kHighLabels)) {
        flag = 0;
        NSGameHelper::setEnabled(button, true);
        QX_Message::sharedQX_Message()->showMessage("不能锁定全部属性");
        return;
    }
    const unsigned int price = QX_GuardInterface::getInstance()->getCostByLockNum(n);
    // Having exactly the price is enough: at a price of 50, 50 gems pass and 49 do not. Nothing is
    // spent here; this only keeps the player from choosing a lock count the purse cannot pay for.
    if (gems() >= static_cast<long long>(price)) {
        showCost(price);
        return;
    }
    flag = flag != 0 ? 0 : 1;
    NSGameHelper::setEnabled(button, flag == 0);
    QX_Message::sharedQX_Message()->showMessage("宝石不足");
}

// ---- Re-roll and placing

void QX_LayerGuard::onChangeClicked(kite::Object*, unsigned int) {
    QX_GuardInterface* guards = QX_GuardInterface::getInstance();
    QX_Message* msg = QX_Message::sharedQX_Message();
    if (gems() < static_cast<long long>(guards->getCostByLockNum(getLockNum()))) {
        msg->showMessage("提示", "你的宝石已不足，是否前往充值", "前往", "取消", this,
                         KITE_OBJECT_CALL(QX_LayerGuard::goRecharge), nullptr);
        return;
    }
    if (selectedPet() == nullptr) {
        msg->showMessage("请点击＋先放置守护精灵");
        return;
    }
    if (QX_PetGuardData* guard = selectedGuard()) {
        kite::ObjectArray* high = guard->getHightAttr();
        for (int i = 0; i < kHighLabels; ++i) {
            QX_PetGuardAttr* attr = attrAt(high, static_cast<unsigned int>(i));
            // Locked rows are kept by the re-roll, so just the open ones can lose a good
            // attribute.
            if (attr == nullptr || locks_[static_cast<size_t>(i)] != 0) continue;
            // A rank equal to kHighStarAsked does not ask; it has to be above it. The first such
            // row is enough, and the question then takes over: goRefresh sends the request if the
            // player agrees.
            if (guards->getRankByValAndType(attr->getAddValue(), attr->getAttrType()) > kHighStarAsked) {
                msg->showMessage("提示", "有高级属性未绑定，是否确定刷新", "刷新", "取消", this,
                                 KITE_OBJECT_CALL(QX_LayerGuard::goRefresh), nullptr);
                return;
            }
        }
    }
    sendRefresh();
}

// Position and locks are read at the moment of sending, so after a confirmation the request
// carries the state the window has then.
void QX_LayerGuard::sendRefresh() {
    // Put up before the request leaves; onMsgRecv takes it down when the reply comes.
    QX_Message::sharedQX_Message()->showMessage("", kWaitSeconds);
    QX_GuardInterface::getInstance()->send_PetGuardRefresh(getPosition(), locks_);
}

void QX_LayerGuard::goRefresh(kite::Object*) { sendRefresh(); }

void QX_LayerGuard::goRecharge(kite::Object*) {
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(kRechargeType, &function)) {
        QX_LOG("QX_LayerGuard: no recharge feature");
        return;
    }
    // Keeps the feature object alive while its click handler runs, whatever that handler does to
    // the manager's own references.
    kite::RefPtr<NSGameFunction::CCFunctionInterface> hold(function);
    function->onEntryClicked(this);
}

// Asks for the given pet to become the guard of the selected team pet. Without a selected pet the
// position would be 0, so the request is dropped with a log entry and no message to the player.
void QX_LayerGuard::setPetGuard(unsigned long long petId) {
    if (selectedPet() == nullptr) {
        QX_LOG("ERROR: QX_LayerGuard not find Team member by pos  %d ", getPosition());
        return;
    }
    QX_Message::sharedQX_Message()->showMessage("", kWaitSeconds);
    QX_GuardInterface::getInstance()->send_PetGuardSet(petId, getPosition());
}

// ---- Other handlers

void QX_LayerGuard::onChangePetClicked(kite::Object*, unsigned int) {
    QX_PetData* pet = selectedPet();
    if (pet == nullptr) return;
    // The list of the guard mode: (layer type, type id, the pet left out).
    if (QX_NodePetList* list = QX_NodePetList::create(8, static_cast<unsigned short>(0), pet->getPetID()))
        pushWindow(list, false);
}

void QX_LayerGuard::onRuleClicked(kite::Object*, unsigned int) {
    if (QX_LayerFunctionRule* rule = QX_LayerFunctionRule::create(kRuleType)) pushWindow(rule, false);
}

void QX_LayerGuard::onCloseClick(kite::Object*) { popWindow(true); }

// Reacts to the three guard replies (info, set, refresh) and ignores the rest, so that another
// feature's reply does not take down this window's waiting message.
void QX_LayerGuard::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    unsigned short id = 0;
    if (!response->getMsgBuffer()->readReplyId(id)) return;
    if (id != QX_GuardInterface::kGuardInfo.replyId && id != QX_GuardInterface::kGuardSet.replyId &&
        id != QX_GuardInterface::kGuardRefresh.replyId)
        return;
    QX_Message::sharedQX_Message()->removeALLMessage();
    // A redraw is enough, as these replies concern guards and not the team: the head list, the
    // selection and the locks stay as they are.
    onResetShow();
}

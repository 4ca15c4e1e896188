/*
 * Builds one opponent row from its ranking record and sends the requests its buttons stand for.
 * init picks the layout by rank and loads it, which binds the member nodes; only then can
 * refreshData fill them. The list calls refreshData again when it reuses the row, while the layout
 * and the fightable flag stay as init set them. The click handlers work from the record that the
 * last refreshData kept.
 */
#include "QX_NodePVPInfo.h"

#include <cstring>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_BaseHooks.h"
#include "QX_DataPVPMgr.h"
#include "QX_FriendMgr.h"
#include "QX_Log.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "QX_TitleMgr.h"
#include "QX_TitleTemplete.h"
#include "QX_TutorialGuide.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

namespace {

// Compares by role id and passes over null entries.
bool listed(const std::vector<kite::RefPtr<QX_DataFriend>>& list, unsigned int roleId) {
    for (const kite::RefPtr<QX_DataFriend>& f : list)
        if (f && f->getRoleID() == roleId) return true;
    return false;
}

}  // namespace

kite::LayoutDeclaration QX_NodePVPInfo::declare() {
    typedef QX_NodePVPInfo C;
    return kite::LayoutDeclaration::Builder<C>()
                                                 .member("roleIcon", &C::roleIcon)
                                                 .member("roleRank", &C::roleRank)
                                                 .member("m_pLabelLevel", &C::m_pLabelLevel)
                                                 .member("fightPower", &C::fightPower)
                                                 .member("roleName", &C::roleName)
                                                 .member("ttf_roleTitle", &C::ttf_roleTitle)
                                                 .member("roleReputation", &C::roleReputation)
                                                 .member("nodeEnemy", &C::nodeEnemy)
                                                 .member("nodeFriend", &C::nodeFriend)
                                                 .member("nodeBattle", &C::nodeBattle)
                                                 .member("nodeCheck", &C::nodeCheck)
                                                 .member("scrollmenu", &C::scrollmenu)
                                                 .menuHandler("onFightClicked", &C::onFightClicked)
                                                 .menuHandler("onCheckClicked", &C::onCheckClicked)
                                                 .menuHandler("onCompareClick", &C::onCompareClick)
                                                 .build();
}

namespace {

// The order matters: layoutFor reaches the first three by rank minus one, and declarationFor pairs
// each index with its own declaration.
const char* const kLayouts[] = {"res/arena_node_top1.ccbi", "res/arena_node_top2.ccbi", "res/arena_node_top3.ccbi",
                                "res/arena_node_top4.ccbi", "res/arena_node_pvpunit.ccbi"};

}  // namespace

const kite::LayoutDeclaration& QX_NodePVPInfo::declaration() { return declarationFor(kLayouts[4]); }

// The five declarations are built once, on the first call. A null or unknown path gets the last
// one, that of the plain unit.
const kite::LayoutDeclaration& QX_NodePVPInfo::declarationFor(const char* layout) {
    static const kite::LayoutDeclaration each[] = {declare(), declare(), declare(), declare(), declare()};
    for (int i = 0; i < 5; ++i)
        if (layout && std::strcmp(layout, kLayouts[i]) == 0) return each[i];
    return each[4];
}

const char* QX_NodePVPInfo::layoutFor(unsigned short rank) {
    if (rank >= 1 && rank <= 3) return kLayouts[rank - 1];
    return rank > 10 ? kLayouts[4] : kLayouts[3];
}

bool QX_NodePVPInfo::init(QX_DataPVPRank* row, bool fightable) {
    if (row == nullptr || !QX_ResWindow::init()) return false;
    // Both fields must be set before loadResource: while the layout loads, onAssignMember reads
    // the flag and layoutDeclaration reads the path.
    fightable_ = fightable;
    layout_ = layoutFor(row->getRoleRank());
    if (kite::Node* root = loadResource(layout_)) {
        addChild(root);
        setContentSize(root->contentSize());
    }
    // Touches pass on through the buttons, so a drag that starts on one can still scroll the list.
    if (scrollmenu) scrollmenu->setSwallowsTouches(false);
    // Taken before the first refreshData, because drawing the head moves the sprite away from this
    // place.
    if (roleIcon) iconAt_ = roleIcon->position();
    refreshData(row);
    return true;
}

bool QX_NodePVPInfo::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    // Refusing here keeps the name from the base class, so the node stays unbound on a row that
    // cannot be fought.
    if (!fightable_ && memberName && NSGameHelper::isTutorialMember(memberName)) return false;
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

bool QX_NodePVPInfo::isPlayer(const QX_DataPVPRank* row) const {
    return row && row->getRoleID() == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID());
}

void QX_NodePVPInfo::drawHead(const QX_DataPVPRank* row) {
    if (roleIcon == nullptr) return;
    // Each refill starts again from the layout's place; otherwise the shift made by the mask would
    // carry over into the next drawing of a reused row.
    roleIcon->setPosition(iconAt_);
    // The player's own head comes from the role data, so it does not depend on the age of the
    // ranking record.
    const unsigned int head = isPlayer(row) ? QX_RoleData::getInstance()->getHead() : row->getHead();
    if (!NSGameHelper::setRoleIcon(roleIcon, row->getIsMale() != 0, head, row->getRoleTitle())) {
        QX_LOG("ERROR PvpHead");
        // Without a new picture the mask is not applied either.
        return;
    }
    NSGameHelper::creatMaskSprite(roleIcon, nullptr, true);
}

void QX_NodePVPInfo::refreshData(QX_DataPVPRank* row) {
    // Stored ahead of the null test, so after a null row the click handlers find no record and
    // send nothing.
    row_ = row;
    if (row == nullptr) return;
    // A reused row still carries the marks of its former role, and the lines below only show
    // nodes, so all four are hidden first.
    for (kite::Node* n : {nodeCheck, nodeBattle, nodeFriend, nodeEnemy}) NSGameHelper::setShown(n, false);
    drawHead(row);
    QX_TitleTemplete* title = QX_TitleMgr::getInstance()->getTitleByID(row->getRoleTitle());
    NSGameHelper::setText(ttf_roleTitle, title ? title->getTitleName() : "");
    setReward(roleReputation);
    NSGameHelper::setFormattedText(fightPower, "%llu", row->getRoleFightPower());
    NSGameHelper::setFormattedText(m_pLabelLevel, "LV.%d", static_cast<int>(row->getRoleLevel()));
    NSGameHelper::setFormattedText(roleRank, "%d", static_cast<int>(row->getRoleRank()));
    NSGameHelper::setText(roleName, row->getName());
    QX_FriendMgr* friends = QX_FriendMgr::getInstance();
    if (listed(friends->getFriendList(), row->getRoleID())) NSGameHelper::setShown(nodeFriend, true);
    else if (listed(friends->getEnemyList(), row->getRoleID())) NSGameHelper::setShown(nodeEnemy, true);
    // Fightable is tested first, so at most one of the two buttons shows.
    if (fightable_) NSGameHelper::setShown(nodeBattle, true);
    else if (!isPlayer(row)) NSGameHelper::setShown(nodeCheck, true);
}

// Blanks the label; no reward value is written.
void QX_NodePVPInfo::setReward(kite::TextLabel* label) { NSGameHelper::setText(label, ""); }

void QX_NodePVPInfo::onFightClicked(kite::Object*) {
    // The local reference keeps the record alive to the end of the handler, even if the tutorial
    // or the request leads to this row being refilled.
    kite::RefPtr<QX_DataPVPRank> row = row_;
    if (!row) return;
    // An open tutorial dialog is completed before the fight request goes out.
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide())
        if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
    // The rank goes with the role id, both from the record that the row was drawn from.
    QX_DataPVPMgr::sendpvp_fight(row->getRoleID(), row->getRoleRank());
    QX_DataPVPMgr::getInstance()->setTarget(row.get());
}

// Serves both look handlers, which differ only in the line they log. A row without a record, or
// the player's own row, sends nothing.
void QX_NodePVPInfo::look(const char* line) {
    if (!row_ || isPlayer(row_.get())) return;
    QX_LOG("%s", line);
    QX_TeamData::sendpet_view_other(row_->getRoleID(), 0);
}

void QX_NodePVPInfo::onCheckClicked(kite::Object*) { look("onCheckClicked."); }
void QX_NodePVPInfo::onCompareClick(kite::Object*) { look("onCompareClicked."); }

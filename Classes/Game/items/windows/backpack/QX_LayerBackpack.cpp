/*
 * Runs the backpack window, whose three pages share one table view: changing the page swaps the
 * table's data source. onResetWnd does the redrawing for page changes and replies alike, working
 * from the item manager's current lists. The page sources belong to the backpack interface, which
 * init looks up by function type. A successful compose or box reply also puts a reward window on
 * the running scene.
 */
#include "QX_LayerBackpack.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_BackpackInterface.h"
#include "QX_DEHelpers.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRewardMore2.h"
#include "QX_LayerRewardOne.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_ParsingReward.h"
#include "QX_TutorialMgr.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/MenuItem.h"

// Maps names used in the layout file to members and click handlers. The strings have to match that
// file, while the C++ names may change. The declaration is built once and shared by all windows.
const kite::LayoutDeclaration& QX_LayerBackpack::declaration() {
    typedef QX_LayerBackpack B;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<B>()
                                                    .member("m_pScrollsize", &B::m_pScrollsize)
                                                    .member("m_pPageEquipBtn", &B::m_pPageEquipBtn)
                                                    .on("onEquipPageClicked")
                                                    .member("m_pPageItemBtn", &B::m_pPageItemBtn)
                                                    .on("onItemPageClicked")
                                                    .member("m_pPageDebrisBtn", &B::m_pPageDebrisBtn)
                                                    .on("onItemDebrisClicked")
                                                    .member("m_pItemCount", &B::m_pItemCount)
                                                    .member("m_pNodeItemNum", &B::m_pNodeItemNum)
                                                    .member("m_pTTFItemNum", &B::m_pTTFItemNum)
                                                    .member("m_pNodeDebrisNum", &B::m_pNodeDebrisNum)
                                                    .member("m_pTTFDebrisNum", &B::m_pTTFDebrisNum)
                                                    .menuHandler("onEquipPageClicked", &B::onEquipPageClicked)
                                                    .menuHandler("onItemPageClicked", &B::onItemPageClicked)
                                                    .menuHandler("onItemDebrisClicked", &B::onItemDebrisClicked)
                                                    .menuHandler("onCloseClick", &B::onCloseClick)
                                                    .build();
    return decl;
}

QX_LayerBackpack::QX_LayerBackpack() {
    QX_ItemMgr::getInstance();  // the manager handles the item replies first
    // From here on replies may reach a window whose init has not run, so the redraw has to cope
    // with a null table_.
    replies_.start();
}

bool QX_LayerBackpack::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pScrollsize != nullptr) NSGameHelper::adjustScrollNode(m_pScrollsize);
    NSGameFunction::CCFunctionInterface* found = nullptr;
    // This must come before the table, whose first source is taken from the interface. If the
    // lookup fails, the window still opens.
    if (QX_FunctionMgr::getInstance()->queryFunctionByType(QX_BackpackInterface::kFunctionType, &found))
        setDataSource(found);
    if (m_pScrollsize != nullptr) {
        QX_BackpackInterface* source = backpack();
        table_ = NSGameHelper::addVerticalTable(m_pScrollsize, source != nullptr ? source->equipSource() : nullptr);
    }
    // Does the first draw. It relies on page_ starting at a value other than kEquipPage, since
    // choosePage does nothing for an unchanged page.
    choosePage(kEquipPage);
    return true;
}

bool QX_LayerBackpack::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    QX_BackpackInterface* source = dynamic_cast<QX_BackpackInterface*>(dataSource);
    if (source == nullptr) return false;
    storeDataSource(source);
    return true;
}

QX_BackpackInterface* QX_LayerBackpack::backpack() const { return dynamic_cast<QX_BackpackInterface*>(getDataSource()); }

kite::MenuItem* QX_LayerBackpack::pageButton(int page) const {
    switch (page) {
        case kItemPage:
            return m_pPageItemBtn;
        case kDebrisPage:
            return m_pPageDebrisBtn;
        case kEquipPage:
            return m_pPageEquipBtn;
        default:
            return nullptr;
    }
}

void QX_LayerBackpack::choosePage(int page) {
    if (page_ == page) return;
    // Set before the redraw, which reads the flag to decide on the scroll position and then clears
    // it.
    pageChanged_ = true;
    page_ = page;
    onResetWnd();
}

void QX_LayerBackpack::onEquipPageClicked(kite::Object*) { choosePage(kEquipPage); }
void QX_LayerBackpack::onItemPageClicked(kite::Object*) { choosePage(kItemPage); }

void QX_LayerBackpack::onItemDebrisClicked(kite::Object*) {
    // Tested here as well as in choosePage, so that a click on the open page does not complete a
    // tutorial step.
    if (page_ == kDebrisPage) return;
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    choosePage(kDebrisPage);
}

void QX_LayerBackpack::onCloseClick(kite::Object* sender) { QX_FunctionMgr::getInstance()->goFunction(301, sender); }

// Counts the items that can be composed now: each stack is divided by the number its template
// needs and the remainder is dropped. Stacks of 25 and 9 with a need of 10 give 2 + 0 = 2, as
// stacks are not pooled.
unsigned int QX_LayerBackpack::debrisBadgeCount() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    unsigned int sum = 0;
    kite::ObjectArray* list = items->getDebrisArray();
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        QX_ItemData* piece = dynamic_cast<QX_ItemData*>(list->objectAtIndex(i));
        QX_ItemTemplate* tmpl = piece != nullptr ? items->getItemTemplateByID(piece->getItemID()) : nullptr;
        if (tmpl == nullptr || tmpl->getComposeNum() == 0) continue;  // nothing to divide by
        sum += static_cast<unsigned short>(piece->getItemNumber() / tmpl->getComposeNum());
    }
    return sum;
}

// Adds up stack sizes, not stacks: boxes in stacks of 3 and 5 make a badge of 8.
unsigned int QX_LayerBackpack::itemBadgeCount() {
    unsigned int sum = 0;
    kite::ObjectArray* list = QX_ItemMgr::getInstance()->getOtherItemArray();
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        QX_ItemData* item = dynamic_cast<QX_ItemData*>(list->objectAtIndex(i));
        if (item != nullptr && item->getItemType() == kBoxType) sum += item->getItemNumber();
    }
    return sum;
}

namespace {
void showBadge(kite::Node* badge, kite::TtfLabel* label, unsigned int count) {
    NSGameHelper::setShown(badge, count != 0);
    if (count != 0 && label != nullptr) label->setString(std::to_string(count).c_str());
}
}  // namespace

void QX_LayerBackpack::onResetWnd() {
    ++redraws_;
    for (int p : {kItemPage, kDebrisPage, kEquipPage})
        NSGameHelper::setEnabled(pageButton(p), p != page_);
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_BackpackInterface* source = backpack();
    kite::ObjectArray* shown = nullptr;
    kite::TableViewDataSource* rows = nullptr;
    switch (page_) {
        case kItemPage:
            // Sorted before the reload because rows find their record by index; sorting afterwards
            // would leave cells showing the wrong records.
            items->sortOtherArray();
            shown = items->getOtherItemArray();
            rows = source != nullptr ? source->itemSource() : nullptr;
            break;
        case kDebrisPage:
            items->sortDebrisArray();
            shown = items->getDebrisArray();
            rows = source != nullptr ? source->debrisSource() : nullptr;
            break;
        case kEquipPage:
            shown = items->getEquipArray();
            rows = source != nullptr ? source->equipSource() : nullptr;
            break;
        default:
            break;
    }
    if (table_) {
        table_->setDataSource(rows);
        // Taken before the reload, so that a reply arriving on the equipment page does not lose
        // the user's scroll position. It is not restored after a page change or on the other two
        // pages.
        const kite::Point offset = table_->contentOffset();
        table_->reloadData();
        if (!pageChanged_ && page_ == kEquipPage) table_->setContentOffset(offset);
    }
    pageChanged_ = false;
    NSGameHelper::setText(m_pItemCount, std::to_string(shown != nullptr ? shown->count() : 0));
    // Both badges are counted on each redraw, whichever page is open, since a reply can change a
    // list that is not shown.
    showBadge(m_pNodeDebrisNum, m_pTTFDebrisNum, debrisBadgeCount());
    showBadge(m_pNodeItemNum, m_pTTFItemNum, itemBadgeCount());
}

void QX_LayerBackpack::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    switch (messageId) {
        case 12002:
            recvbox_item(buffer);
            break;
        case 10632:
            recvcompound(buffer);
            break;
        default:  // 10613, 10614, 10618, 10619, 13203, 13204
            onResetWnd();
            break;
    }
}

// Reads a result byte, 1 for success, and after it the 16-bit template id of the piece. A failure
// shows a message and skips the redraw.
void QX_LayerBackpack::recvcompound(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result)) return;
    if (result != 1) {
        QX_Message::sharedQX_Message()->showMessage("材料不足");
        return;
    }
    unsigned short pieceId = 0;
    if (!b->readU16(&pieceId)) return;
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(pieceId);
    if (tmpl == nullptr) return;
    onResetWnd();
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    // The reply names the piece and not the product, so the product comes from the piece's
    // template: kind 1 (item), number 1.
    QX_LayerRewardOne* one = QX_LayerRewardOne::create(1, tmpl->getComposeItemID(), 1, 0);
    if (scene != nullptr && one != nullptr) scene->addChild(one, kRewardZ);
}

// Reads the box reply strictly in order: result byte, reward list, 16-bit box id, count byte. The
// redraw comes first, so it also happens for a failed or unreadable reply.
void QX_LayerBackpack::recvbox_item(QX_MsgBuffer* b) {
    onResetWnd();
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result)) return;
    if (result != 1) {
        QX_Message::sharedQX_Message()->showMessage(result == 2 ? "开启失败, 道具不足." : "开启失败.");
        return;
    }
    QX_ParsingReward* parsed = QX_ParsingReward::create(b);
    if (parsed == nullptr) {  // an unreadable list: no window, and the box id after it cannot be read
        QX_LOG("QX_LayerBackpack: a box reply whose reward list cannot be read");
        return;
    }
    // Keeps the parsed object to the end of the method, since rewards is still used after the
    // window is made.
    kite::RefPtr<QX_ParsingReward> hold(parsed);
    kite::ObjectArray* rewards = parsed->getRewardArray();
    const unsigned int n = rewards != nullptr ? rewards->count() : 0;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    kite::Node* window = nullptr;
    // One reward gets the single window and two or more the list window. An empty list gets none,
    // but the rest of the reply is still read.
    if (n == 1) {
        RewardTempleteValue* r = dynamic_cast<RewardTempleteValue*>(rewards->objectAtIndex(0));
        QX_LayerRewardOne* one =
            r != nullptr ? QX_LayerRewardOne::create(r->getType(), r->getValueID(), r->getNumber(), 0) : nullptr;
        if (one != nullptr) one->setShareType(kShareType);
        window = one;
    } else if (n >= 2) {
        window = QX_LayerRewardMore2::create(rewards);
    }
    if (scene != nullptr && window != nullptr) scene->addChild(window, kRewardZ);
    unsigned short box = 0;
    unsigned char count = 0;
    // A reply cut short before these fields skips both calls, while the reward window stays and
    // the sound still plays.
    if (b->readU16(&box) && b->readU8(&count)) {
        vqConsumeItem(1, box, count, kOpenReason);
        vqGetItem(rewards, kOpenReason);
    }
    NSGameHelper::playSoundEntry(kOpenSound);
}

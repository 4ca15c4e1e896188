/*
 * Runs the window that refines one item by consuming another. mainUid_ names the item and costUid_
 * the material; changing either leads to onResetWnd(), which redraws from the item manager's
 * current data and, when no material is chosen, picks one and stores it. The commit button checks
 * the pair, asks for confirmation if the material looks valuable, and send() passes both uids on.
 * A successful reply reaches onMsgRecv(), which forgets the material and redraws, so the next
 * candidate is offered at once.
 */
#include "QX_LayerItemEnhance.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemCard.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemQualityCostTemplete.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerListItemEnhance.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeItem.h"
#include "QX_PetMgr.h"
#include "QX_RoleData.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

namespace {

// Also a signal, not just a colour: onResetWnd() paints the price with it when coins are short,
// and isRed() looks for exactly these channel values. Change the two together.
const kite::Color3B kRed(255, 0, 0);
const kite::Color3B kWhite(255, 255, 255);

// Lets onCommitClicked() learn from the price label whether the last redraw found too few coins. A
// missing label counts as not red.
bool isRed(kite::Node* node) {
    return node != nullptr && node->color().r == 255 && node->color().g == 0 && node->color().b == 0;
}

}  // namespace

const kite::LayoutDeclaration& QX_LayerItemEnhance::declaration() {
    typedef QX_LayerItemEnhance W;
    // The names given to on() must match those registered with controlHandler() further down, as
    // the button and its method are tied together by that string.
    static const kite::LayoutDeclaration decl = declareWearer(kite::LayoutDeclaration::Builder<W>())
                                                    .member("m_pCard", &W::m_pCard)
                                                    .member("m_pItemName1", &W::m_pItemName1)
                                                    .member("m_pItemName2", &W::m_pItemName2)
                                                    .member("m_pStar1", &W::m_pStar1)
                                                    .member("m_pStar2", &W::m_pStar2)
                                                    .member("m_pStar3", &W::m_pStar3)
                                                    .member("m_pStar4", &W::m_pStar4)
                                                    .member("m_pStar5", &W::m_pStar5)
                                                    .member("m_pStar6", &W::m_pStar6)
                                                    .member("m_pStar7", &W::m_pStar7)
                                                    .member("m_pTextRank1", &W::m_pTextRank1)
                                                    .member("m_pTextRank2", &W::m_pTextRank2)
                                                    .member("m_pTextDetailA1", &W::m_pTextDetailA1)
                                                    .member("m_pTextDetailA2", &W::m_pTextDetailA2)
                                                    .member("m_pTextDetailB1", &W::m_pTextDetailB1)
                                                    .member("m_pTextDetailB2", &W::m_pTextDetailB2)
                                                    .member("m_pCostIcon", &W::m_pCostIcon)
                                                    .member("m_pTextCostName", &W::m_pTextCostName)
                                                    .member("m_pTextCostCoin", &W::m_pTextCostCoin)
                                                    .member("m_pButtonCommit", &W::m_pButtonCommit)
                                                    .on("onCommitClicked")
                                                    .member("m_pButtonChangeCost", &W::m_pButtonChangeCost)
                                                    .on("onChangeCostClicked")
                                                    .member("nodeCover", &W::nodeCover)
                                                    .member("m_pTTFMaxRank", &W::m_pTTFMaxRank)
                                                    .member("m_pNodeCost1", &W::m_pNodeCost1)
                                                    .member("m_pNodeCost2", &W::m_pNodeCost2)
                                                    .member("m_pTextDetail1", &W::m_pTextDetail1)
                                                    .member("m_pTextDetail2", &W::m_pTextDetail2)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .controlHandler("onCommitClicked", &W::onCommitClicked)
                                                    .controlHandler("onChangeCostClicked", &W::onChangeCostClicked)
                                                    .timeline(kRankUpTimeline, 1.0f)
                                                    .build();
    return decl;
}

QX_LayerItemEnhance* QX_LayerItemEnhance::create(unsigned long long mainUid) {
    return kite::createAutoreleased<QX_LayerItemEnhance>(mainUid);
}

bool QX_LayerItemEnhance::init(unsigned long long mainUid) {
    if (!initWearer(kLayoutFile, replies_)) return false;  // the item manager's refine handler runs first
    // The layout's star places are saved before resetItemUID(), whose redraw moves the stars. A
    // missing sprite still adds a point, so that index i means the same star in stars() and
    // starPlaces_.
    for (kite::Sprite* star : stars()) starPlaces_.push_back(star != nullptr ? star->position() : kite::Point());
    resetItemUID(mainUid);
    return true;
}

std::vector<kite::Sprite*> QX_LayerItemEnhance::stars() const {
    // The order is that of the star slots; onResetWnd() shows the first ones up to the item's star
    // and pairs each with its saved place by index.
    return {m_pStar1, m_pStar2, m_pStar3, m_pStar4, m_pStar5, m_pStar6, m_pStar7};
}

kite::TtfLabel* QX_LayerItemEnhance::label(const char* member) const {
    const struct {
        const char* name;
        kite::TtfLabel* label;
    } labels[] = {{"m_pItemName1", m_pItemName1},     {"m_pItemName2", m_pItemName2},
                  {"m_pTextRank1", m_pTextRank1},     {"m_pTextRank2", m_pTextRank2},
                  {"m_pTextDetailA1", m_pTextDetailA1}, {"m_pTextDetailA2", m_pTextDetailA2},
                  {"m_pTextDetailB1", m_pTextDetailB1}, {"m_pTextDetailB2", m_pTextDetailB2},
                  {"m_pTextCostName", m_pTextCostName}, {"m_pTextCostCoin", m_pTextCostCoin},
                  {"m_pOwerLabel", m_pOwerLabel}};
    // Null is returned for an unknown name, and also for a known one whose label is not bound.
    for (const auto& l : labels)
        if (std::strcmp(l.name, member) == 0) return l.label;
    return nullptr;
}

// ---- Candidates and cost

bool QX_LayerItemEnhance::isRefinedType(unsigned char type) {
    // The range includes both ends, so 36 passes and 37 does not. A type refused here makes
    // onResetWnd() stop before it draws the card, names and price.
    return type == 1 || type == 2 || (type >= 33 && type <= 36);
}

// Collects the uids that may be consumed for the main item: same type, same star, not the item
// itself and not worn by a pet. The list is empty for uid 0 or an unknown item. Unsorted, it keeps
// the item array's order.
std::vector<unsigned long long> QX_LayerItemEnhance::candidates(unsigned long long mainUid, bool sorted) {
    std::vector<unsigned long long> out;
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* main = mainUid != 0 ? items->getItemDataByUID(mainUid) : nullptr;
    if (main == nullptr) return out;
    const unsigned char type = main->getItemType();
    const unsigned char star = main->getTemplateStar();
    kite::ObjectArray* all = items->getItemArray();
    std::vector<QX_ItemData*> found;
    for (unsigned int i = 0; all != nullptr && i < all->count(); ++i) {
        QX_ItemData* item = static_cast<QX_ItemData*>(all->objectAtIndex(i));
        // The main item is ruled out by address and by uid, so it can't be offered as its own
        // material. A pet id other than 0 means that the item is being worn.
        if (item == main || item->getItemUID() == mainUid || item->getItemPetID() != 0) continue;
        if (item->getItemType() != type || item->getTemplateStar() != star) continue;
        found.push_back(item);
    }
    if (sorted && found.size() >= 2) {
        // The least developed items come first, by rank and then by level. Rank 2 level 1, rank 0
        // level 30 and rank 0 level 5 end up as rank 0 level 5, rank 0 level 30, rank 2 level 1.
        // Ties keep the array's order because the sort is stable.
        std::stable_sort(found.begin(), found.end(), [](QX_ItemData* a, QX_ItemData* b) {
            if (a->getItemRank() != b->getItemRank()) return a->getItemRank() < b->getItemRank();
            return a->getItemLevel() < b->getItemLevel();
        });
    }
    out.reserve(found.size());
    for (QX_ItemData* item : found) out.push_back(item->getItemUID());
    return out;
}

unsigned long long QX_LayerItemEnhance::autoPick(unsigned long long mainUid) {
    // Sorting puts the lowest rank and level in front, so the automatic choice gives up the least.
    // A result of 0 means that no candidate exists, and callers treat it as no material.
    std::vector<unsigned long long> list = candidates(mainUid, true);
    return list.empty() ? 0 : list.front();
}

// Finds up to three coin amounts in one pass over the cost table: the main item's star at the
// target rank, the same star at the present rank, and the material's star at its own rank. The
// first matching row counts for each, and an amount without a row stays 0.
long long QX_LayerItemEnhance::refineCost(unsigned char star, int now, int after, bool withMaterial,
                                          unsigned char materialStar, int materialRank) {
    long long afterCoin = 0, nowCoin = 0, materialCoin = 0;
    // Flags record the matches because an amount of 0 cannot tell a missing row from a free one.
    // Without a material its flag starts as true, so the loop can still stop early.
    bool foundAfter = false, foundNow = false, foundMaterial = !withMaterial;
    kite::ObjectArray* table = QX_ItemMgr::getInstance()->getQualityCostArray();
    for (unsigned int i = 0; table != nullptr && i < table->count(); ++i) {
        if (foundAfter && foundNow && foundMaterial) break;
        QX_ItemQualityCostTemplete* row = static_cast<QX_ItemQualityCostTemplete*>(table->objectAtIndex(i));
        if (!foundAfter && row->getStar() == star && row->getQuality() == after) {
            afterCoin = row->getCoin();
            foundAfter = true;
        }
        // These tests are separate, not chained, because one row can serve twice: a main item and
        // a material of the same star, both at rank 2, take their amounts from the same row.
        if (!foundNow && row->getStar() == star && row->getQuality() == now) {
            nowCoin = row->getCoin();
            foundNow = true;
        }
        if (!foundMaterial && row->getStar() == materialStar && row->getQuality() == materialRank) {
            materialCoin = row->getCoin();
            foundMaterial = true;
        }
    }
    return NSGameHelper::remainderOf(afterCoin, nowCoin, materialCoin);
}

// ---- Main item and material

void QX_LayerItemEnhance::resetItemUID(unsigned long long uid) {
    // Choosing the item already shown keeps its selected material and skips the redraw. Uid 0 is
    // let through so that an empty window is drawn even when no item was set before.
    if (uid == mainUid_ && uid != 0) return;
    mainUid_ = uid;
    QX_ItemData* item = uid != 0 ? QX_ItemMgr::getInstance()->getItemDataByUID(uid) : nullptr;
    if (item != nullptr) {
        // The wearer follows the item, so the pet's other items can be listed with it; an item
        // that isn't found leaves no wearer.
        wearerUid_ = item->getItemPetID();
        showWearerItems(uid);
    } else {
        wearerUid_ = 0;
    }
    // The old material was matched to the previous item's type and star. It is cleared before the
    // redraw so that onResetWnd() picks one for the new item.
    costUid_ = 0;
    onResetWnd();
}

void QX_LayerItemEnhance::resetCostItemUID(unsigned long long uid) {
    // An item can't be consumed for itself. With a main item set, uid 0 passes and drops the
    // choice, after which the redraw picks automatically.
    if (uid == mainUid_) return;
    costUid_ = uid;
    onResetWnd();
}

void QX_LayerItemEnhance::onClicked(QX_NodeItem* icon) {
    // drawEmpty() disables this button, and the redraw of an item changes only whether it is
    // shown, so it is enabled here. Doing it before resetItemUID() lets drawEmpty() have the last
    // word if the icon carries uid 0.
    NSGameHelper::setEnabled(m_pButtonCommit, true);
    if (icon != nullptr) resetItemUID(icon->getItemId());
}

// ---- Redraw

void QX_LayerItemEnhance::drawEmpty() {
    for (kite::TtfLabel* name : {m_pItemName1, m_pItemName2}) {
        NSGameHelper::setText(name, "");
        NSGameHelper::setShown(name, false);
    }
    for (kite::Sprite* star : stars()) NSGameHelper::setShown(star, false);
    for (kite::TtfLabel* l : {m_pTextRank1, m_pTextRank2, m_pTextDetailA1, m_pTextDetailA2, m_pTextDetailB1, m_pTextDetailB2})
        NSGameHelper::setText(l, "");
    if (m_pCostIcon != nullptr) m_pCostIcon->removeAllChildren();
    NSGameHelper::setShown(m_pCostIcon, false);
    NSGameHelper::setText(m_pTextCostName, "");
    NSGameHelper::setText(m_pTextCostCoin, "");
    NSGameHelper::setEnabled(m_pButtonCommit, false);
    NSGameHelper::setEnabled(m_pButtonChangeCost, false);
    NSGameHelper::setShown(nodeCover, false);
    NSGameHelper::setText(m_pOwerLabel, "");
}

// Fills up to two rows, each with the present value in an A label and the value after refining in
// a B label. The types are the first two in the template's attribute map. With sameAsNow,
// afterLevel and afterRank are ignored and both columns show the same text.
void QX_LayerItemEnhance::drawAttributes(QX_ItemData* main, int afterLevel, int afterRank, bool sameAsNow) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemTemplate* tmpl = main->getTemplate();
    std::vector<int> types;
    if (tmpl != nullptr)
        for (const auto& attribute : tmpl->getAtrributeMap()) {
            if (types.size() >= 2) break;
            types.push_back(attribute.first);
        }
    kite::TtfLabel* const now[2] = {m_pTextDetailA1, m_pTextDetailA2};
    kite::TtfLabel* const later[2] = {m_pTextDetailB1, m_pTextDetailB2};
    kite::Node* const rows[2] = {m_pTextDetail1, m_pTextDetail2};
    for (int i = 0; i < 2; ++i) {
        // Without a template the type list is empty, so both passes end here and tmpl is not used
        // below.
        if (i >= static_cast<int>(types.size())) {
            NSGameHelper::setShown(now[i], false);
            NSGameHelper::setShown(later[i], false);
            if (i == 1) NSGameHelper::setShown(m_pTextDetail2, false);
            continue;
        }
        const int type = types[static_cast<size_t>(i)];
        NSGameHelper::setShown(rows[i], true);
        NSGameHelper::setShown(now[i], true);
        NSGameHelper::setShown(later[i], true);
        const std::string nowText = items->attrConvertToDes(type, tmpl->getAtrribute(type, main));
        NSGameHelper::setText(now[i], nowText.c_str());
        if (sameAsNow) {
            NSGameHelper::setText(later[i], nowText.c_str());
        } else {
            // Clamped before the narrowing cast, which would otherwise wrap: 256 would become
            // level 0 and -1 would become 255.
            const unsigned char lv = static_cast<unsigned char>(std::max(0, std::min(afterLevel, 255)));
            const unsigned char rk = static_cast<unsigned char>(std::max(0, std::min(afterRank, 255)));
            NSGameHelper::setText(later[i], items->attrConvertToDes(type, tmpl->getAtrribute(type, lv, rk)).c_str());
        }
    }
}

// Redraws the window for the present uids and ends in one of several states: empty, perfect rank,
// with a material, or without one. It also settles costUid_ in the last two states, so the buttons
// work with the material that is on screen.
void QX_LayerItemEnhance::onResetWnd() {
    // Undoes what the perfect-rank branch hides and shows, since the same window may next draw an
    // item of lower rank.
    NSGameHelper::setShown(m_pTTFMaxRank, false);
    NSGameHelper::setShown(m_pNodeCost1, true);
    NSGameHelper::setShown(m_pNodeCost2, true);
    if (mainUid_ == 0) {
        drawEmpty();
        return;
    }
    // Both rows start hidden; drawAttributes() shows those for which the item has an attribute.
    NSGameHelper::setShown(m_pTextDetail1, false);
    NSGameHelper::setShown(m_pTextDetail2, false);
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* main = items->getItemDataByUID(mainUid_);
    QX_ItemTemplate* tmpl = main != nullptr ? main->getTemplate() : nullptr;
    if (main == nullptr || tmpl == nullptr) {
        QX_LOG("itemUID:%llu not exist.", mainUid_);
        // Clearing the uid first makes the nested call take the empty branch, so it goes no deeper
        // than one level.
        mainUid_ = 0;
        onResetWnd();
        return;
    }
    if (!isRefinedType(tmpl->getItemType())) {
        QX_LOG("not a equip itemid:%d", static_cast<int>(tmpl->getItemID()));
        return;
    }
    NSGameHelper::setEnabled(m_pButtonChangeCost, true);
    const unsigned char star = tmpl->getItemStar();
    std::vector<kite::Sprite*> starSprites = stars();
    for (size_t i = 0; i < starSprites.size(); ++i) {
        if (starSprites[i] == nullptr) continue;
        // Stars go back to their saved places before centring, so that a new star count is not
        // laid out from the positions of the previous item.
        if (i < starPlaces_.size()) starSprites[i]->setPosition(starPlaces_[i]);
        // A star of 5 shows indices 0 to 4 and hides 5 and 6.
        starSprites[i]->setVisible(static_cast<int>(i) < star);
    }
    NSGameHelper::centerStars(starSprites, 7, star);
    if (m_pCard != nullptr) {
        m_pCard->removeAllChildren();
        if (QX_ItemCard* card = QX_ItemCard::create(mainUid_, false)) {
            card->setVisible(true);
            m_pCard->addChild(card);
        }
    }
    showWearerLine();
    char text[256];
    // A chosen material wins over the automatic one. A uid whose item no longer exists gives a
    // null material and so leads to the last branch, which clears costUid_.
    const unsigned long long materialUid = costUid_ != 0 ? costUid_ : autoPick(mainUid_);
    QX_ItemData* material = materialUid != 0 ? items->getItemDataByUID(materialUid) : nullptr;
    NSGameHelper::setShown(m_pButtonCommit, true);
    const std::string displayName = items->realName(mainUid_);
    const int rank = main->getItemRank();
    NSGameHelper::setShown(m_pItemName1, true);
    NSGameHelper::setShown(m_pItemName2, true);
    NSGameHelper::setText(m_pItemName1, displayName.c_str());
    NSGameHelper::setQualityColor(m_pItemName1, star);
    NSGameHelper::setQualityColor(m_pItemName2, star);
    // Nothing is left to gain at this rank: both columns show the same rank and values, and the
    // commit button and cost nodes are hidden. The branch returns before any price is worked out.
    if (rank == kPerfectRank) {
        std::snprintf(text, sizeof(text), "[完美]%s", tmpl->getItemName());
        NSGameHelper::setText(m_pItemName2, text);
        NSGameHelper::setShown(m_pTTFMaxRank, true);
        NSGameHelper::setShown(m_pButtonCommit, false);
        NSGameHelper::setShown(m_pNodeCost1, false);
        NSGameHelper::setShown(m_pNodeCost2, false);
        std::snprintf(text, sizeof(text), "品阶:%d", kPerfectRank);
        NSGameHelper::setText(m_pTextRank1, text);
        NSGameHelper::setText(m_pTextRank2, text);
        drawAttributes(main, 0, 0, true);
        return;
    }
    // Caps the rank used for the text and the cost lookup, should an item's rank lie above
    // kPerfectRank.
    const int now = std::min(rank, kPerfectRank);
    const long long coins = QX_RoleData::getInstance()->getCurrency(kmCurrency_Coin);
    if (material != nullptr) {
        // The material adds its own rank plus one: rank 3 with a material of rank 2 gives 6,
        // unless kPerfectRank is lower.
        const int after = std::min(rank + material->getItemRank() + 1, kPerfectRank);
        if (after == kPerfectRank)
            std::snprintf(text, sizeof(text), "[完美]%s", tmpl->getItemName());
        else
            std::snprintf(text, sizeof(text), "%s +%d", tmpl->getItemName(), after);
        NSGameHelper::setText(m_pItemName2, text);
        NSGameHelper::setShown(nodeCover, false);
        // Stores an automatic pick as though it had been chosen. onCommitClicked() then uses the
        // item shown here, and onChangeCostClicked() needs a uid other than 0 to open its list.
        costUid_ = materialUid;
        if (m_pCostIcon != nullptr) {
            m_pCostIcon->removeAllChildren();
            if (QX_NodeItem* icon = QX_NodeItem::create(materialUid, false)) m_pCostIcon->addChild(icon);
            m_pCostIcon->setVisible(true);
        }
        NSGameHelper::setText(m_pTextCostName, items->realName(materialUid).c_str());
        NSGameHelper::setQualityColor(m_pTextCostName, material->getTemplateStar());
        // The previewed level is the higher of the two, but not above the player's: levels 10 and
        // 25 with a player at level 20 give 20.
        int preview = std::max<int>(main->getItemLevel(), material->getItemLevel());
        preview = std::min<int>(preview, QX_RoleData::getInstance()->getLevel());
        std::snprintf(text, sizeof(text), "品阶:%d", now);
        NSGameHelper::setText(m_pTextRank1, text);
        std::snprintf(text, sizeof(text), "品阶:%d", after);
        NSGameHelper::setText(m_pTextRank2, text);
        drawAttributes(main, preview, after, false);
        const long long price = refineCost(star, now, after, true, material->getTemplateStar(), material->getItemRank());
        // Exactly enough coins stays white. onCommitClicked() relies on this colour, so it has to
        // be set on each redraw that shows a price.
        if (m_pTextCostCoin != nullptr) m_pTextCostCoin->setColor(coins < price ? kRed : kWhite);
        NSGameHelper::LabelFormatNumber(m_pTextCostCoin, static_cast<unsigned long long>(price), true, "金币：");
        return;
    }
    // With no material to count, the preview assumes one rank more, the same step a rank 0
    // material would give.
    const int after = std::min(rank + 1, kPerfectRank);
    if (after == kPerfectRank)
        std::snprintf(text, sizeof(text), "[完美]%s", tmpl->getItemName());
    else
        std::snprintf(text, sizeof(text), "%s +%d", tmpl->getItemName(), after);
    NSGameHelper::setText(m_pItemName2, text);
    // Left at 0 so that a commit searches again and a request to change the material is answered
    // with a message.
    costUid_ = 0;
    if (m_pCostIcon != nullptr) {
        m_pCostIcon->removeAllChildren();
        m_pCostIcon->setVisible(true);
    }
    std::snprintf(text, sizeof(text), "%d星装备不足", static_cast<int>(star));
    NSGameHelper::setText(m_pTextCostName, text);
    if (m_pTextCostName != nullptr) m_pTextCostName->setColor(kRed);
    std::snprintf(text, sizeof(text), "品阶：%d", now);
    NSGameHelper::setText(m_pTextRank1, text);
    std::snprintf(text, sizeof(text), "品阶：%d", after);
    NSGameHelper::setText(m_pTextRank2, text);
    drawAttributes(main, main->getItemLevel(), after, false);
    // withMaterial is false, so the two zeros are not looked up in the table.
    const long long price = refineCost(star, now, after, false, 0, 0);
    if (m_pTextCostCoin != nullptr) m_pTextCostCoin->setColor(coins < price ? kRed : kWhite);
    std::snprintf(text, sizeof(text), "金币:%llu", static_cast<unsigned long long>(price));
    NSGameHelper::setText(m_pTextCostCoin, text);
}

// ---- Buttons

void QX_LayerItemEnhance::onCommitClicked(kite::Object*, unsigned int) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_Message* messages = QX_Message::sharedQX_Message();
    QX_ItemData* main = items->getItemDataByUID(mainUid_);
    QX_ItemTemplate* tmpl = main != nullptr ? main->getTemplate() : nullptr;
    // A missing item skips this test and is answered by the check for both items below.
    if (tmpl != nullptr && tmpl->getItemType() <= 17 && main->getItemRank() > 9) {
        messages->showMessage("已经达到最大品阶.");
        return;
    }
    const unsigned long long materialUid = costUid_ != 0 ? costUid_ : autoPick(mainUid_);
    QX_ItemData* material = materialUid != 0 ? items->getItemDataByUID(materialUid) : nullptr;
    if (main == nullptr || material == nullptr) {
        messages->showMessage("精炼需要吞噬一张相同星级, 相同部位的装备卡.");
        return;
    }
    // Reads the result of the last redraw from the label and doesn't compare the coins again.
    if (isRed(m_pTextCostCoin)) {
        messages->showMessage("精炼需要消耗的金币不足.");
        return;
    }
    // Remembered apart from costUid_, because a redraw may change that while the confirmation box
    // is open; send() uses the uid the player was asked about.
    pendingMaterial_ = materialUid;
    const char* text = nullptr;
    // Declared outside the branches because text may point into it until showMessage() is called.
    char worn[512];
    // Only the first warning that applies is shown: a material of level 12 and rank 3 brings up
    // the level text. One of level 1 and rank 0 that nobody wears is sent without a question.
    if (material->getItemLevel() > 1) {
        text = "训练师, 消耗的材料等级大于1级, 您是否需要继续?";
    } else if (material->getItemRank() > 0) {
        text = "训练师, 消耗的材料品阶大于0级, 您是否需要继续?";
    } else if (material->getItemPetID() != 0) {
        // autoPick() leaves out worn items, so this case arises only for a material already held
        // in costUid_.
        std::snprintf(worn, sizeof(worn), "训练师, 消耗的材料已经被%s装备, 您是否需要继续?",
                      QX_PetMgr::getInstance()->getPetRealName(material->getItemPetID()).c_str());
        text = worn;
    }
    if (text == nullptr) {
        send();
        return;
    }
    messages->showMessage("消耗提示", text, "继续", "取消", this, KITE_OBJECT_CALL(QX_LayerItemEnhance::onContinue),
                          KITE_OBJECT_CALL(QX_LayerItemEnhance::onCancel));
}

void QX_LayerItemEnhance::onContinue(kite::Object*) { send(); }

// Nothing is sent and the selection stays; the next commit overwrites pendingMaterial_.
void QX_LayerItemEnhance::onCancel(kite::Object*) { QX_LOG("canceled."); }

// Reached directly from the commit button or from the box's continue button. Both items are looked
// up again, since their data may have changed in between.
void QX_LayerItemEnhance::send() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* main = items->getItemDataByUID(mainUid_);
    QX_ItemData* material = pendingMaterial_ != 0 ? items->getItemDataByUID(pendingMaterial_) : nullptr;
    if (main == nullptr || material == nullptr) return;  // gone while the box was open
    QX_Message::sharedQX_Message()->showMessage("", kWaitSeconds);
    // Each item travels with the pet id of its wearer, 0 when it isn't worn.
    QX_ItemMgr::senditem_up_rank(mainUid_, pendingMaterial_, main->getItemPetID(), material->getItemPetID());
}

void QX_LayerItemEnhance::onChangeCostClicked(kite::Object*, unsigned int) {
    if (mainUid_ == 0) return;
    // The redraw stores its automatic pick in costUid_, so 0 here means that it found no
    // candidate.
    if (costUid_ == 0 || QX_ItemMgr::getInstance()->getItemDataByUID(costUid_) == nullptr) {
        QX_Message::sharedQX_Message()->showMessage("没有升级材料.");
        return;
    }
    if (QX_LayerListItemEnhance* list = QX_LayerListItemEnhance::create(mainUid_)) pushWindow(list, true);
}

void QX_LayerItemEnhance::onCloseClick(kite::Object*) { popWindow(true); }

void QX_LayerItemEnhance::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    unsigned char result = 0;
    // The id must be read before the result, as each read takes the next part of the buffer. Only
    // a result of 1 goes on to the redraw.
    if (!b->readReplyId(id) || !b->readU8(&result) || result != 1) return;  // the manager shows failures
    // The consumed material must not be looked up again. With the uid cleared, the redraw picks
    // the next candidate for the item's new rank.
    costUid_ = 0;
    onResetWnd();
    // Takes down the waiting message that send() put up.
    QX_Message::sharedQX_Message()->removeALLMessage();
    if (timelines_) timelines_->runSequence(kRankUpTimeline);
    NSGameHelper::playSoundEntry(kRankUpSound);
}

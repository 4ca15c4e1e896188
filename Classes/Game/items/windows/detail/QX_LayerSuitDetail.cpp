/*
 * Builds the suit panel from top to bottom with a running y that starts at 0 and falls below it.
 * init checks that the item or template leads to a known suit, keeps the ids and calls reset.
 * reset places the name, then the rows of parts while counting the worn ones, then the bonus
 * steps, which depend on that count. The backgrounds and the content size are set once the heights
 * they cover are known.
 */
#include "QX_LayerSuitDetail.h"

#include "NSGameHelper.h"
#include "NSGameHelperTeam.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_NodeItemBook.h"
#include "QX_NodeSuitContainer.h"
#include "QX_NodeSuitName.h"
#include "QX_NodeSuitProperty.h"
#include "QX_SuitEquipmentMgr.h"
#include "QX_SuitTemplate.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/SpriteFrameCache.h"

namespace {

// Content above the two backgrounds.
constexpr int kBackgroundZ = 0;
constexpr int kContentZ = 1;

// Gives a background its picture, size and place. If the frame is not in the cache, the size and
// place are still set. The caller checks that the background exists.
void dressBackground(kite::NineSliceSprite* background, const kite::Size& size, const kite::Point& anchor,
                     const kite::Point& at) {
    if (kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(QX_LayerSuitDetail::kBackgroundFrame))
        background->setSpriteFrame(frame);
    background->setPreferredSize(size);
    background->setAnchor(anchor);
    background->setPosition(at);
}

}  // namespace

QX_LayerSuitDetail* QX_LayerSuitDetail::create(unsigned long long itemUid) {
    // Zero is refused here because init reads a zero uid as a request by template id.
    if (itemUid == 0) return nullptr;
    return kite::createAutoreleased<QX_LayerSuitDetail>(itemUid, static_cast<unsigned short>(0));
}

QX_LayerSuitDetail* QX_LayerSuitDetail::createByTid(unsigned short templateId) {
    return kite::createAutoreleased<QX_LayerSuitDetail>(0ULL, templateId);
}

bool QX_LayerSuitDetail::init(unsigned long long itemUid, unsigned short templateId) {
    if (!kite::Layer::init()) return false;
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemTemplate* tmpl = nullptr;
    if (itemUid != 0) {
        QX_ItemData* item = items->getItemDataByUID(itemUid);
        tmpl = item ? item->getTemplate() : nullptr;
    } else {
        tmpl = items->getItemTemplateByID(templateId);
    }
    if (tmpl == nullptr || tmpl->getSuitID() == 0) return false;
    if (QX_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(tmpl->getSuitID()) == nullptr) return false;
    itemUid_ = itemUid;
    // Only one of the two ids is kept, so a nonzero uid marks a panel of an owned item.
    templateId_ = itemUid != 0 ? 0 : templateId;
    suitId_ = tmpl->getSuitID();
    reset();
    return true;
}

// Looks the item up anew at each call, so a rebuild follows a change of wearer. An item no longer
// held gives 0, and then no part counts as worn.
unsigned long long QX_LayerSuitDetail::wearer() const {
    if (itemUid_ == 0) return 0;
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(itemUid_);
    return item ? item->getItemPetID() : 0;
}

void QX_LayerSuitDetail::reset() {
    setAnchor(kite::Point(0.5f, 1.0f));
    // The old nodes and the old count must both go first, or a second reset would double them.
    removeAllChildren();
    worn_ = 0;
    QX_SuitTemplate* suit = QX_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(suitId_);
    if (suit == nullptr) {
        setContentSize(kite::Size());
        return;
    }
    const unsigned char star = suit->getSuitStar();
    float y = 0;

    QX_NodeSuitName* name = QX_NodeSuitName::create();
    if (name == nullptr) return;
    name->setName(suit->getSuitName(), star);
    const kite::Size nameSize = name->getNodeSize();
    name->setPosition(nameSize.width / 2, y - nameSize.height / 2);
    addChild(name, kContentZ);
    y -= nameSize.height;

    // Added before its size is known; the lower z keeps it behind the rows that follow.
    kite::NineSliceSprite* partsBackground = kite::NineSliceSprite::create();
    if (partsBackground) addChild(partsBackground, kBackgroundZ);

    const unsigned long long pet = wearer();
    const std::vector<unsigned short>& parts = suit->getParts();
    int rows = 0;
    float rowHeight = 0;
    // Seven parts give rows of 3, 3 and 1.
    for (size_t first = 0; first < parts.size(); first += 3) {
        QX_NodeSuitContainer* row = QX_NodeSuitContainer::create();
        if (row == nullptr) break;
        for (size_t k = 0; k < 3 && first + k < parts.size(); ++k) {
            const unsigned short part = parts[first + k];
            QX_NodeItemBook* cell = QX_NodeItemBook::create(part, 0, false);
            // A part without a cell leaves its place empty, since the next part still uses its own
            // k.
            if (cell == nullptr) continue;
            if (pet != 0 && NSGameHelper::petHasEquipThisItem(pet, part)) {
                cell->activateSuitEffective();
                ++worn_;
            }
            row->pushSuitItem(cell, static_cast<unsigned short>(k));
        }
        rowHeight = row->getNodeSize().height;
        row->setPosition(nameSize.width / 2, y - rowHeight / 2);
        addChild(row, kContentZ);
        y -= rowHeight;
        ++rows;
    }
    // The last row's height stands for every row. A name of 40 and two rows of 100 give 40 + 40 +
    // 200 = 280, measured down from the top edge.
    if (partsBackground)
        dressBackground(partsBackground,
                        kite::Size(nameSize.width, nameSize.height + kPartsMargin + rows * rowHeight),
                        kite::Point(0, 1), kite::Point(0, 0));

    y -= kStepsGap;
    kite::NineSliceSprite* stepsBackground = kite::NineSliceSprite::create();
    if (stepsBackground) addChild(stepsBackground, kBackgroundZ);
    float stepsHeight = 0;
    for (const auto& step : suit->getActivateOptions()) {
        QX_NodeSuitProperty* node = QX_NodeSuitProperty::create(step.get(), star);
        if (node == nullptr) continue;  // a step of 1 or of more than 6 parts has no layout
        const float height = node->getNodeSize().height;
        node->setPosition(nameSize.width / 2, y - height / 2);
        // The count is complete by now. A step that needs 4 parts is active with 4 or more worn.
        node->activate(worn_ >= step->getNeedAmount());
        addChild(node, kContentZ);
        y -= height;
        stepsHeight += height;
    }
    // Anchored at its lower left corner on the final y, so it reaches up to the top of the first
    // step.
    if (stepsBackground)
        dressBackground(stepsBackground, kite::Size(nameSize.width, stepsHeight), kite::Point(0, 0),
                        kite::Point(0, y));
    // y has run downwards from 0, so its negative is the panel's height.
    setContentSize(kite::Size(nameSize.width, -y));
}

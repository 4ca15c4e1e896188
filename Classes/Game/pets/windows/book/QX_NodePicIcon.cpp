/*
 * Shows one pet form or one item as a picture book icon, opens its detail on a touch, and lays
 * such icons out as a grid. createGrid measures the icon through getNodeSize, then makes an icon
 * per entry and fills it with setData. setData keeps only the kind and a tag of the entry, and
 * onDetailClicked works from these two alone, so both must agree on how the tag is built. refill
 * reuses an icon by going back to the look captured in init before it calls setData again.
 */
#include "QX_NodePicIcon.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_Log.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_PicShow.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"

namespace {
const int kPetFrames = 0;   // setHeadFrame's kind of pet frames
const int kItemFrames = 1;  // and of item frames
// Shared by all icons and zero until getNodeSize has measured a layout; a size positive in both
// directions is kept from then on.
kite::Size g_nodeSize;
}  // namespace

const kite::Color3B QX_NodePicIcon::kDark(50, 50, 50);

const kite::LayoutDeclaration& QX_NodePicIcon::declaration() {
    typedef QX_NodePicIcon C;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<C>()
                                                    .member("m_pNodeSize", &C::m_pNodeSize)
                                                    .size(120, 140)
                                                    .member("m_pSpriteIconFrame", &C::m_pSpriteIconFrame)
                                                    .member("m_pSpriteItemIcon", &C::m_pSpriteItemIcon)
                                                    .member("m_pTTFName", &C::m_pTTFName)
                                                    .member("m_pNodeActive", &C::m_pNodeActive)
                                                    .member("m_pNodeNew", &C::m_pNodeNew)
                                                    .member("scrollmenu", &C::scrollmenu)
                                                    .on("onDetailClicked")
                                                    .menuHandler("onDetailClicked", &C::onDetailClicked)
                                                    .build();
    return decl;
}

bool QX_NodePicIcon::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeSize != nullptr) setContentSize(m_pNodeSize->contentSize());
    if (scrollmenu != nullptr) scrollmenu->setSwallowsTouches(false);
    // Taken before any entry is shown: setData changes the picture and frame, and refill must be
    // able to get back to the untouched layout.
    firstState_.capture(root, {m_pSpriteIconFrame, m_pSpriteItemIcon});
    return true;
}

void QX_NodePicIcon::refill(QX_PicShow* entry, int kind) {
    if (!firstState_.isTaken()) {
        QX_LOG("QX_NodePicIcon: the icon cannot show another entry, it keeps its entry");
        return;
    }
    // setData darkens the picture and shows the new mark but undoes neither, so without this step
    // a collected entry would inherit the dark picture of the uncollected one before it.
    firstState_.restore();
    // With a null entry setData returns before it sets a tag; clearing it here keeps the former
    // entry's tag from staying on the icon.
    setTag(kite::kNoTag);
    setData(entry, kind);
}

kite::Size QX_NodePicIcon::getNodeSize() {
    if (g_nodeSize.width > 0 && g_nodeSize.height > 0) return g_nodeSize;
    kite::RefPtr<QX_NodePicIcon> probe(create());
    if (probe && probe->m_pNodeSize != nullptr) g_nodeSize = probe->m_pNodeSize->contentSize();
    return g_nodeSize;
}

void QX_NodePicIcon::setData(QX_PicShow* entry, int kind) {
    kind_ = kind;
    if (entry == nullptr) return;
    if (kind == kPet) {
        QX_PetMgr* pets = QX_PetMgr::getInstance();
        QX_PetTemplate* tmpl = pets->hasPetTemplate(entry->getID()) ? pets->getPetTemplateByID(entry->getID()) : nullptr;
        if (tmpl == nullptr) {
            QX_LOG("QX_NodePicIcon: no pet template %d", static_cast<int>(entry->getID()));
        } else {
            NSGameHelper::setSpriteFrame(m_pSpriteItemIcon, tmpl->getPetFaceByShape(entry->getShape()));
            if (m_pSpriteIconFrame != nullptr) NSGameHelper::setHeadFrame(m_pSpriteIconFrame, tmpl->getPetStar(), kPetFrames, 0, true);
            NSGameHelper::setText(m_pTTFName, tmpl->getPetNameByShape(entry->getShape()));
        }
        // Holds id and shape in one number: id 305 in shape 3 gives 3053, which onDetailClicked
        // splits with / 10 and % 10. The shape has to stay a single digit, or it would run into
        // the id.
        setTag(static_cast<int>(entry->getID()) * 10 + static_cast<int>(entry->getShape()));
    } else {
        QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(entry->getID());
        if (tmpl == nullptr) {
            QX_LOG("QX_NodePicIcon: no item template %d", static_cast<int>(entry->getID()));
        } else {
            NSGameHelper::setSpriteFrame(m_pSpriteItemIcon, tmpl->getItemIcon());
            if (m_pSpriteIconFrame != nullptr) NSGameHelper::setHeadFrame(m_pSpriteIconFrame, tmpl->getItemStar(), kItemFrames, 0, false);
            NSGameHelper::setText(m_pTTFName, tmpl->getItemName());
        }
        setTag(static_cast<int>(entry->getID()));
    }
    const bool collected = entry->getActivata();
    if (m_pSpriteItemIcon != nullptr && !collected) m_pSpriteItemIcon->setColor(kDark);
    NSGameHelper::setShown(m_pNodeActive, !collected);
    if (m_pNodeNew != nullptr && entry->getIsNew()) m_pNodeNew->setVisible(true);
}

void QX_NodePicIcon::onDetailClicked(kite::Object*) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    const int t = tag();
    if (kind_ == kPet) {
        QX_PetMgr* pets = QX_PetMgr::getInstance();
        const int typeId = t / 10;
        if (t < 0 || typeId > 0xFFFF || !pets->hasPetTemplate(static_cast<unsigned short>(typeId))) return;
        QX_PetTemplate* tmpl = pets->getPetTemplateByID(static_cast<unsigned short>(typeId));
        // Shape 1 gives quality 0, shape 2 gives 10 and shape 3 gives 20; shape 0 would give -10,
        // which the next line raises to 0 before the cast to unsigned.
        const int quality = (t % 10) * 10 - 10;
        QX_PetData* pet = QX_PetMgr::createInstance(tmpl, static_cast<unsigned short>(quality < 0 ? 0 : quality), 1);
        QX_LayerPetDetail* detail = QX_LayerPetDetail::create(pet, 1);
        if (detail == nullptr) return;
        detail->setChangeState(true);
        scene->addChild(detail, kDetailZ);
    } else if (kind_ == kItem) {
        // The tag is an int but the id is an unsigned short: without the upper bound, 70000 would
        // be cast to 4464 and open another item.
        if (t < 0 || t > 0xFFFF) return;
        if (QX_LayerItemDetail* detail = QX_LayerItemDetail::createByType(static_cast<unsigned short>(t)))
            scene->addChild(detail, kDetailZ);
    } else {
        QX_LOG("QX_NodePicIcon::onDetailClicked: the icon shows nothing yet");
    }
}

kite::Node* QX_NodePicIcon::createGrid(kite::ObjectArray* entries, int kind) {
    const kite::Size icon = getNodeSize();
    if (icon.width <= 0 || icon.height <= 0) {
        QX_LOG("QX_NodePicIcon: the icon has no size, no grid");
        return nullptr;
    }
    const int n = entries != nullptr ? static_cast<int>(entries->count()) : 0;
    // Rounds up to whole rows: 7 entries give 1 + 1 = 2, 10 give 2, and none give 0, which still
    // returns a grid, one without height.
    const int rows = n / kColumns + (n % kColumns != 0 ? 1 : 0);
    kite::Node* grid = kite::Node::create();
    grid->setAnchor(kite::Point(0.5f, 1.0f));
    grid->setContentSize(kite::Size(icon.width * kColumns, icon.height * rows));
    const float height = grid->contentSize().height;
    for (int i = 0; i < n; ++i) {
        QX_PicShow* entry = dynamic_cast<QX_PicShow*>(entries->objectAtIndex(static_cast<unsigned int>(i)));
        QX_NodePicIcon* node = entry != nullptr ? create() : nullptr;
        if (node == nullptr) continue;
        node->setData(entry, kind);
        // With 7 entries, index 6 lands in column 1 of row 1, at x = 1.5 w and y = 2 h - 1.5 h =
        // 0.5 h. The place comes from i, not from the number of icons added, so a skipped entry
        // leaves a gap.
        node->setPosition(icon.width * (i % kColumns + 0.5f), height - icon.height * (i / kColumns + 0.5f));
        grid->addChild(node);
    }
    return grid;
}

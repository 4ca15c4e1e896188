/*
 * Adds kind switching and lucky marks to the random page. The auto-pick buttons settle the page's
 * kind first and then run the inherited automatic input, while a slot press on an empty page asks
 * for the kind through a chooser. The lucky state comes from the compose interface, held weakly
 * and fetched once in create.
 */
#include "QX_RandomComposePlatformEx.h"

#include "NSGameHelperNodes.h"
#include "QX_ComposeInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerChooseMaterial.h"
#include "QX_Message.h"

const kite::LayoutDeclaration& QX_RandomComposePlatformEx::exPlatformDeclaration() {
    typedef QX_RandomComposePlatformEx E;
    // The inherited entries are put into the builder first and this page's own are chained on
    // after; the lambda lets both steps run once, when the static is first initialised.
    static const kite::LayoutDeclaration decl = [] {
        kite::LayoutDeclaration::Builder<E> b;
        addPlatformEntries(b);
        return b.member("m_pNodeNormalCompose", &E::m_pNodeNormalCompose)
            .member("m_pNodeLuckyCompose", &E::m_pNodeLuckyCompose)
            .menuHandler("onPetAutopickClicked", &E::onPetAutopickClicked)
            .menuHandler("onEquipAutopickClicked", &E::onEquipAutopickClicked)
            .build();
    }();
    return decl;
}

QX_RandomComposePlatformEx* QX_RandomComposePlatformEx::create(int type) {
    QX_RandomComposePlatformEx* page = kite::createAutoreleased<QX_RandomComposePlatformEx>(0, type);
    if (page == nullptr) return nullptr;
    NSGameFunction::CCFunctionInterface* found = nullptr;
    if (QX_FunctionMgr::getInstance()->queryFunctionByType(QX_ComposeInterface::kFunctionType, &found))
        page->compose_ = dynamic_cast<QX_ComposeInterface*>(found);
    // compose_ is set after init has run, so a resetRandom during init returns before it reaches
    // the marks. The page is redrawn now that the interface is in place.
    page->onResetWnd();
    return page;
}

QX_ComposeInterface* QX_RandomComposePlatformEx::getComposeInterface() const { return compose_.get(); }

void QX_RandomComposePlatformEx::resetRandom() {
    QX_RandomComposePlatform::resetRandom();
    QX_ComposeInterface* compose = compose_.get();
    if (compose == nullptr) return;
    // An empty page has no star, so -1 is asked about instead.
    const int star = filledCount() > 0 ? firstFilledStar() : -1;
    const bool lucky = materialType_ == 1 ? compose->isLuckyPetStar(star) : compose->isLuckyItemStar(star);
    NSGameHelper::setShown(m_pNodeLuckyCompose, lucky);
    NSGameHelper::setShown(m_pNodeNormalCompose, !lucky);
}

void QX_RandomComposePlatformEx::goSelectItemRandom(int slot) {
    // Both kinds are checked, since an empty page may still take either; the message appears when
    // neither pets nor equipment are left.
    if (pool(1, 0).empty() && pool(2, 0).empty()) {
        QX_Message::sharedQX_Message()->showMessage("已经没有可放入的材料了");
        return;
    }
    // Nothing placed means the kind is still open. The slot is remembered in selected_ before the
    // chooser opens; once a slot is filled, the inherited selection is used.
    if (filledCount() == 0) {
        selected_ = static_cast<unsigned short>(slot);
        if (QX_LayerChooseMaterial* chooser = QX_LayerChooseMaterial::create(1)) pushWindow(chooser, false);
        return;
    }
    QX_RandomComposePlatform::goSelectItemRandom(slot);
}

// The kind has to be 1 before the automatic input runs. Equipment or a partly filled page is
// cleared by setType, while a page already full of pets keeps its materials.
void QX_RandomComposePlatformEx::onPetAutopickClicked(kite::Object* sender) {
    if (busy_) return;
    if (!petPick_) petPick_ = sender;
    if (materialType_ == 2 || !allFilled()) setType(1);
    materialType_ = 1;
    if (!allFilled()) setType(1);
    onAutoInputClicked(sender, 0);
}

void QX_RandomComposePlatformEx::onEquipAutopickClicked(kite::Object* sender) {
    if (busy_) return;
    if (!equipPick_) equipPick_ = sender;
    // The mirror case for kind 2: a page full of equipment is kept, and pets or a partly filled
    // page are cleared.
    if (materialType_ == 1 || !allFilled()) setType(2);
    materialType_ = 2;
    onAutoInputClicked(sender, 0);
}

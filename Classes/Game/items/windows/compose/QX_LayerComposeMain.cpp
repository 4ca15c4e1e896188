/*
 * Runs the compose hub: it swaps the page in m_pNodeContainer when a tab or a formula is clicked
 * and drives the banner's countdown. init opens the pet tab, and both tabs and the formula cells
 * reach their page through goComposePlatform. The banner starts when setDataSource accepts a
 * QX_ComposeInterface whose end time lies ahead; onTickUpdate then runs once a second, reads the
 * end time from the stored source and unschedules itself once that time has passed.
 */
#include "QX_LayerComposeMain.h"

#include "NSGameHelperNodes.h"
#include "QX_ClientSocket.h"
#include "QX_ComposeInterface.h"
#include "QX_LayerComposeRule.h"
#include "QX_LayerFormulaList.h"
#include "QX_NodeFormulaUnit.h"
#include "QX_RandomComposePlatformEx.h"
#include "QX_RoleSoundSystem.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_LayerComposeMain::declaration() {
    typedef QX_LayerComposeMain H;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<H>()
                                                    .member("node_display", &H::node_display)
                                                    .member("m_pNodeContainer", &H::m_pNodeContainer)
                                                    .member("m_pActiveDesc", &H::m_pActiveDesc)
                                                    .member("m_pLeftTime", &H::m_pLeftTime)
                                                    .member("ItemComposeBtn", &H::ItemComposeBtn)
                                                    .on("onCardComposeClicked")
                                                    .member("cardComposeBtn", &H::cardComposeBtn)
                                                    .on("onMonsterComposeClicked")
                                                    .member("node_active", &H::node_active)
                                                    .menuHandler("onCloseClick", &H::onCloseClick)
                                                    .menuHandler("onCardComposeClicked", &H::onCardComposeClicked)
                                                    .menuHandler("onMonsterComposeClicked", &H::onMonsterComposeClicked)
                                                    .controlHandler("onCardComposeClicked", &H::onCardComposeClicked)
                                                    .controlHandler("onMonsterComposeClicked", &H::onMonsterComposeClicked)
                                                    .controlHandler("onSaleClicked", &H::onSaleClicked)
                                                    .controlHandler("onRuleClicked", &H::onRuleClicked)
                                                    .build();
    return decl;
}

QX_LayerComposeMain::QX_LayerComposeMain() {
    // A function-local static, so the class is bound once, at the first construction, however many
    // hubs are opened.
    static const bool bound = QX_RoleSoundSystem::bindWindowClass<QX_LayerComposeMain>("QX_LayerComposeMain");
    (void)bound;
}

bool QX_LayerComposeMain::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    // A layout that fails to load does not fail init; goComposePlatform then returns early for
    // want of a container.
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    onMonsterComposeClicked(nullptr);
    return true;
}

QX_ComposeInterface* QX_LayerComposeMain::getComposeInterface() const {
    return dynamic_cast<QX_ComposeInterface*>(getDataSource());
}

// A source of another type is refused before anything is stored, so the earlier source and banner
// stay as they are.
bool QX_LayerComposeMain::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    QX_ComposeInterface* compose = dynamic_cast<QX_ComposeInterface*>(dataSource);
    if (compose == nullptr) return false;
    storeDataSource(compose);
    // Without a live socket the time counts as 0, so an end time other than 0 lies ahead and the
    // banner shows.
    const unsigned int now = QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0;
    if (compose->getStopTime() != 0 && now < compose->getStopTime()) {
        NSGameHelper::setShown(node_active, true);
        NSGameHelper::setText(m_pActiveDesc, compose->getContent());
        schedule(static_cast<kite::TickHandler>(&QX_LayerComposeMain::onTickUpdate), 1.0f);
        ticking_ = true;
        // The first tick is run by hand, since the scheduled one comes a second later and the
        // label would keep its old text until then.
        onTickUpdate(0);
    } else if (node_active != nullptr) {
        node_active->setVisible(false);
    }
    return true;
}

// Gives one unit, rounded down, and each bound is exclusive: 7199 gives 1小时, 3600 still gives
// 60分钟, 61 gives 1分钟 and 60 gives 60秒. Exactly kForever is still counted in hours, as 87600小时; one
// second more gives 永久.
std::string QX_LayerComposeMain::leftTimeText(unsigned int remaining) {
    char text[64];
    const long long r = remaining;
    if (remaining > kForever)
        return "永久";
    else if (remaining > 3600)
        std::snprintf(text, sizeof(text), "%lld小时", r / 3600);
    else if (remaining > 60)
        std::snprintf(text, sizeof(text), "%lld分钟", r / 60);
    else
        std::snprintf(text, sizeof(text), "%lld秒", r);
    return text;
}

void QX_LayerComposeMain::onTickUpdate(float) {
    QX_ComposeInterface* compose = getComposeInterface();
    const unsigned int now = QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0;
    // An end time equal to now still counts as running and shows 0秒; the next second ends it. The
    // test also keeps the unsigned subtraction below from wrapping round.
    if (compose == nullptr || compose->getStopTime() < now) {
        unschedule(static_cast<kite::TickHandler>(&QX_LayerComposeMain::onTickUpdate));
        ticking_ = false;
        NSGameHelper::setShown(node_active, false);
        return;
    }
    const unsigned int remaining = compose->getStopTime() - now;
    NSGameHelper::setText(m_pLeftTime, leftTimeText(remaining));
}

void QX_LayerComposeMain::onResetWnd() {
    // The first redraw only builds the list. While create gives null, formulas_ stays empty and
    // the next redraw tries again; the count below is read only from a list that was already
    // there.
    if (!formulas_) {
        formulas_ = QX_LayerFormulaList::create(node_display != nullptr ? node_display->contentSize() : kite::Size());
        return;
    }
    formulas_->onResetWnd();
    if (formulas_->getCount() == 0 && !noFormulaShown_ && node_display != nullptr) {
        kite::TtfLabel* label = kite::TtfLabel::create(kNoFormulaText, "Helvetica", 24);
        if (label != nullptr) {
            const kite::Size size = node_display->contentSize();
            label->setPosition(size.width / 2, size.height / 2);
            node_display->addChild(label);
            // Set only after the label is in place, so a failed create is tried again and later
            // redraws add no second label.
            noFormulaShown_ = true;
        }
    }
}

void QX_LayerComposeMain::goComposePlatform(unsigned short, int type) {
    // The new page is built before the old one is removed, so a failure cannot leave the container
    // empty.
    QX_RandomComposePlatformEx* page = QX_RandomComposePlatformEx::create(type);
    if (page == nullptr || m_pNodeContainer == nullptr) return;  // the shown page stays
    m_pNodeContainer->removeAllChildren(true);
    m_pNodeContainer->addChild(page);
}

void QX_LayerComposeMain::onFormulaClicked(QX_NodeFormulaUnit* cell) {
    if (cell != nullptr) goComposePlatform(cell->getComposeID(), 3);
}

void QX_LayerComposeMain::onMonsterComposeClicked(kite::Object*) {
    // By what they open, cardComposeBtn is the pet tab and ItemComposeBtn the equipment tab. The
    // open tab is disabled, so tapping it cannot replace the page and drop its slots.
    NSGameHelper::setEnabled(cardComposeBtn, false);
    NSGameHelper::setEnabled(ItemComposeBtn, true);
    goComposePlatform(0, 1);
}

void QX_LayerComposeMain::onCardComposeClicked(kite::Object*) {
    NSGameHelper::setEnabled(cardComposeBtn, true);
    NSGameHelper::setEnabled(ItemComposeBtn, false);
    // Type 2 opens the equipment page and type 1 the pet page, the same numbers the page keeps as
    // its material type.
    goComposePlatform(0, 2);
}

void QX_LayerComposeMain::onMonsterComposeClicked(kite::Object* sender, unsigned int) { onMonsterComposeClicked(sender); }

void QX_LayerComposeMain::onCardComposeClicked(kite::Object* sender, unsigned int) { onCardComposeClicked(sender); }


void QX_LayerComposeMain::onRuleClicked(kite::Object*, unsigned int) {
    if (QX_LayerComposeRule* rule = QX_LayerComposeRule::create(1)) pushWindow(rule, false);
}

void QX_LayerComposeMain::onCloseClick(kite::Object*) { NSGameFunction::CCFunctionInterface::goFunctionHome(); }

/*
 * Gates trainer-trove fights by a daily count and a cool-down, read afresh from the trove
 * interface, the role data and the server clock, so the window keeps no copy of them.
 * setDataSource stores the interface and draws; a redraw restarts the one-second tick, and the
 * tick cancels itself once the cool-down is over. The difficulty buttons share fight, which asks
 * checkCanFight before it sends. Until a source is set, trove() gives null and the methods that
 * use it do nothing or refuse.
 */
#include "QX_LayerTrainerTrove.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerFunctionRule.h"
#include "QX_Message.h"
#include "QX_RoleData.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerTrainerTrove::declaration() {
    typedef QX_LayerTrainerTrove L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pTTFLastFightCount", &L::m_pTTFLastFightCount)
                                                 .member("m_pTTFFightTime", &L::m_pTTFFightTime)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .menuHandler("onEasyFightClick", &L::onEasyFightClick)
                                                 .menuHandler("onNormalFightClick", &L::onNormalFightClick)
                                                 .menuHandler("onHardFightClick", &L::onHardFightClick)
                                                 .controlHandler("onRuleClick", &L::onRuleClick)
                                                 .build();
    return d;
}

QX_LayerTrainerTrove::QX_LayerTrainerTrove() { replies_.start(); }

QX_LayerTrainerTrove::~QX_LayerTrainerTrove() = default;

bool QX_LayerTrainerTrove::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

bool QX_LayerTrainerTrove::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    // The cast also turns away a null source, and it runs before the store, so a refused source
    // leaves the current one in place.
    if (dynamic_cast<QX_FunctionTrainerTroveInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    onResetWnd();
    return true;
}

QX_FunctionTrainerTroveInterface* QX_LayerTrainerTrove::trove() const {
    return dynamic_cast<QX_FunctionTrainerTroveInterface*>(getDataSource());
}

void QX_LayerTrainerTrove::onEnter() {
    // Fills the label at once instead of leaving it stale until the first scheduled tick; when the
    // cool-down is already over it also cancels the tick that a redraw had set.
    onCountDown(0.0f);
    QX_FunctionMainWnd::onEnter();
}

void QX_LayerTrainerTrove::onResetWnd() {
    QX_FunctionTrainerTroveInterface* source = trove();
    if (source == nullptr) return;
    const int left = QX_RoleData::getInstance()->getMoneyDungeonLimit() - static_cast<int>(source->getFightCount());
    NSGameHelper::setText(m_pTTFLastFightCount, std::to_string(left));
    // The earlier tick goes first, so repeated redraws leave one countdown running rather than
    // several.
    unscheduleAll();
    schedule(KITE_TICK(QX_LayerTrainerTrove::onCountDown), 1.0f);
}

void QX_LayerTrainerTrove::onMsgDeliver(int, QX_MsgBuffer*) { dirty(); }

void QX_LayerTrainerTrove::onCountDown(float) {
    QX_FunctionTrainerTroveInterface* source = trove();
    if (source == nullptr) return;
    const unsigned int now = QX_ClientSocket::getInstance()->getServerTime();
    const unsigned int end = source->getCoolDown();
    // Past this test now is at most end, so the unsigned end - now below cannot wrap: end 1000 and
    // now 995 give 5 seconds, now 1000 gives 0.
    if (now > end) {
        if (m_pTTFFightTime) {
            m_pTTFFightTime->setColor(kite::Color3B(255, 255, 255));
            m_pTTFFightTime->setString("00:00:00");
        }
        unscheduleAll();
        return;
    }
    if (m_pTTFFightTime) {
        m_pTTFFightTime->setColor(kite::Color3B(255, 0, 0));
        m_pTTFFightTime->setString(NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(end - now)));
    }
}

bool QX_LayerTrainerTrove::checkCanFight() {
    QX_FunctionTrainerTroveInterface* source = trove();
    if (source == nullptr) return false;
    if (static_cast<int>(source->getFightCount()) >= QX_RoleData::getInstance()->getMoneyDungeonLimit()) {
        QX_Message::getInstance()->showMessage(kFullText);
        return false;
    }
    // Equality counts as ended here, unlike in onCountDown: with end 1000 a fight can start at
    // 1000, while the label turns white at 1001.
    if (QX_ClientSocket::getInstance()->getServerTime() >= source->getCoolDown()) return true;
    QX_Message::getInstance()->showMessage(kCoolingText);
    return false;
}

// Changes neither the count nor the cool-down itself; the window shows new values when a reply
// redraws it.
void QX_LayerTrainerTrove::fight(unsigned char difficulty) {
    if (!checkCanFight()) return;
    QX_Message::getInstance()->showMessage("", kWaitSeconds);
    QX_FunctionTrainerTroveInterface::sendBattleCoinFight(difficulty);
}

void QX_LayerTrainerTrove::onEasyFightClick(kite::Object*) { fight(1); }
void QX_LayerTrainerTrove::onNormalFightClick(kite::Object*) { fight(2); }
void QX_LayerTrainerTrove::onHardFightClick(kite::Object*) { fight(3); }

void QX_LayerTrainerTrove::onCloseClick(kite::Object* sender) {
    QX_FunctionMgr::getInstance()->goFunction(kBigWorldType, sender);
}

void QX_LayerTrainerTrove::onRuleClick(kite::Object*, unsigned int) {
    // The rule window is chosen by the trove's function type, and nothing is pushed when it cannot
    // be made.
    QX_LayerFunctionRule* rule = QX_LayerFunctionRule::create(QX_FunctionTrainerTroveInterface::kFunctionType);
    if (rule == nullptr) return;
    rule->setShowRoleInfoPanel(true);
    pushWindow(rule, false);
}

/*
 * Plays back the result of a sweep one battle per second, adding up coins, experience and drops as
 * it goes. init keeps the battles and starts a timer; each showOver call takes the next battle,
 * updates the labels and merges its drops through addReward, and onResetWnd redraws the grid from
 * the merged list. The tick of the last battle also shows the closing text and compares the role's
 * level with the one from before the sweep. That comparison needs setBeforeSweepRoleInfo, called
 * after create.
 */
#include "QX_LayerSweep.h"

#include <algorithm>
#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DEHelpers.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_LayerUnTouchable.h"
#include "QX_NodeRewardItem.h"
#include "QX_NodeRewardPet.h"
#include "QX_RoleData.h"
#include "RewardTempleteValue.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ScrollView.h"

// Read once, in init, so it has to be set before create; a later change does not reach a window
// already open.
std::string QX_LayerSweep::strCurDungeonName;

const kite::LayoutDeclaration& QX_LayerSweep::declaration() {
    typedef QX_LayerSweep L;
    // Built on the first call and then reused. The strings tie names in the layout to members and
    // handlers, so a rename has to be made on both sides.
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pNodeEnd", &L::m_pNodeEnd)
                                                 .member("m_pOver", &L::m_pOver)
                                                 .member("m_pNameLabel", &L::m_pNameLabel)
                                                 .member("m_pNodeProcess", &L::m_pNodeProcess)
                                                 .size(200, 40)
                                                 .member("m_pCoinLabel", &L::m_pCoinLabel)
                                                 .member("m_pExpLabel", &L::m_pExpLabel)
                                                 .member("m_pNodeContainer", &L::m_pNodeContainer)
                                                 .size(480, 400)
                                                 .member("m_pTTFReward", &L::m_pTTFReward)
                                                 .member("m_pSpriteReward", &L::m_pSpriteReward)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .controlHandler("onOverClick", &L::onOverClick)
                                                 .build();
    return d;
}

// The header menu is off for the whole life of the object, not just while it is on screen; the
// destructor turns it on again under the same key, even if init failed.
QX_LayerSweep::QX_LayerSweep() { QX_LayerRoleInfoHeader::setMenuEnable(false, kKey); }

QX_LayerSweep::~QX_LayerSweep() { QX_LayerRoleInfoHeader::setMenuEnable(true, kKey); }

QX_LayerSweep* QX_LayerSweep::create(const std::vector<kite::RefPtr<p_reward>>& battles, unsigned short count) {
    return kite::createAutoreleased<QX_LayerSweep>(battles, count);
}

// Returns false if the base window or the layout cannot be set up. Layout nodes are tested before
// use, so a missing one only drops its part of the display.
bool QX_LayerSweep::init(const std::vector<kite::RefPtr<p_reward>>& battles, unsigned short count) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    // Added before the layout, so it lies beneath it.
    if (kite::Node* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    // Takes at most `count` battles and skips null ones, so count_ is the number really kept: a
    // count of 5 with four entries, one of them null, gives 3 and the text "0/3". showOver relies
    // on this when it dereferences each entry.
    const size_t held = std::min<size_t>(count, battles.size());
    for (size_t i = 0; i < held; ++i)
        if (battles[i]) battles_.push_back(battles[i]);
    count_ = static_cast<int>(battles_.size());
    NSGameHelper::setShown(m_pOver, false);
    NSGameHelper::setShown(m_pNodeEnd, false);
    char text[32];
    std::snprintf(text, sizeof text, "0/%d", count_);
    // '/' comes directly before '0' in ASCII, so a glyph map starting there covers both the
    // separator and the digits.
    counter_ = kite::CharMapLabel::create(text, kCounterFont, kGlyphWidth, kGlyphHeight, '/');
    if (counter_ && m_pNodeProcess) {
        counter_->setAnchor(kite::Point(0.5f, 0.5f));
        const kite::Size size = m_pNodeProcess->contentSize();
        counter_->setPosition(size.width / 2, size.height / 2);
        m_pNodeProcess->addChild(counter_.get());
    }
    NSGameHelper::setText(m_pNameLabel, strCurDungeonName);
    NSGameHelper::setText(m_pCoinLabel, "0");
    NSGameHelper::setText(m_pExpLabel, "0");
    if (m_pNodeContainer) {
        scroll_ = kite::ScrollView::create(m_pNodeContainer->contentSize());
        if (scroll_) {
            scroll_->setDirection(kite::ScrollDirection::Vertical);
            m_pNodeContainer->addChild(scroll_.get());
        }
    }
    // count + 1 calls, the first after a second; the last one only ends the count.
    schedule(KITE_TICK(QX_LayerSweep::showOver), 1.0f, static_cast<unsigned int>(count_), 1.0f);
    // Runs over the whole sweep at once, apart from the timed display, so closing the window early
    // leaves no drop out.
    for (const auto& battle : battles_)
        for (const p_item_view& view : battle->views)
            vqGetItem(view.rewardType(), view.templateId, static_cast<int>(view.rewardNumber()), dropReason_);
    return true;
}

// Must follow init, since it uses count_: two energy are taken off per battle kept, so 30 energy
// and 5 battles store 20.
void QX_LayerSweep::setBeforeSweepRoleInfo(int level, int discoveryTimes, int energy) {
    beforeLevel_ = level;
    beforeDiscoveryTimes_ = discoveryTimes;
    beforeEnergy_ = energy - 2 * count_;
}

void QX_LayerSweep::setLabel(kite::TtfLabel* label, int value) {
    if (label == nullptr) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label->setString(text);
}

void QX_LayerSweep::addBattleDrops(const p_reward& battle) {
    for (const p_item_view& view : battle.views) {
        RewardTempleteValue* value = RewardTempleteValue::create();
        // The type chosen here decides in onResetWnd whether the drop gets a pet cell (2) or an
        // item cell.
        value->setType(view.isPet() ? 2 : 1);
        value->setValueID(view.templateId);
        value->setNumber(view.rewardNumber());  // one for a pet (whose view has no count)
        addReward(value);
    }
}

// shown_ is the index of the next battle. With 3 battles, calls one to three show "1/3" to "3/3",
// the third adding the summary; the fourth finds i equal to count_ and only advances shown_.
void QX_LayerSweep::showOver(float) {
    const int i = shown_;
    if (i < count_) {
        const p_reward& battle = *battles_[static_cast<size_t>(i)];
        coinTotal_ += static_cast<int>(battle.coins);
        expTotal_ += static_cast<int>(battle.experience);
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", i + 1, count_);
        NSGameHelper::setText(counter_, text);
        setLabel(m_pCoinLabel, coinTotal_);
        setLabel(m_pExpLabel, expTotal_);
        addBattleDrops(battle);
        // The grid is rebuilt from nothing, so a battle without drops skips that work.
        if (!battle.views.empty()) onResetWnd();
        if (i == count_ - 1) {
            showSummary();
            checkSweepLevelUp();
        }
    }
    shown_ = i + 1;
}

// Empty energy takes precedence over the count. With energy left and ten or more battles, the
// label keeps the text it already had.
void QX_LayerSweep::showSummary() {
    NSGameHelper::setShown(m_pOver, true);
    NSGameHelper::setShown(m_pNodeEnd, true);
    if (m_pOver == nullptr) return;
    if (QX_RoleData::getInstance()->getEnergy() == 0)
        m_pOver->setString(kNoEnergyText);
    else if (count_ <= 9)
        m_pOver->setString(kNoTriesText);
}

void QX_LayerSweep::addReward(RewardTempleteValue* value) {
    if (value == nullptr) return;
    // Merged by value id alone: an item and a pet of the same id add up. At
    // most one drop of an id has a number that is not 0 (a second one would
    // have been merged into it), so the index names the one a search in order
    // would find.
    auto found = mergeable_.find(value->getValueID());
    // The earlier entry keeps its place and its type, and only its number grows: 3 and then 2 of
    // one id leave a single cell of 5.
    if (found != mergeable_.end()) {
        RewardTempleteValue* drop = drops_[found->second].get();
        drop->setNumber(drop->getNumber() + value->getNumber());
        if (drop->getNumber() == 0) mergeable_.erase(found);  // wrapped round: no longer merged into
        return;
    }
    // Must come before the append, while drops_.size() is still the index the new entry will get.
    // A drop numbered 0 is not indexed, so the next one of its id gets an entry of its own.
    if (value->getNumber() != 0) mergeable_.emplace(value->getValueID(), drops_.size());
    drops_.emplace_back(value);
}

void QX_LayerSweep::onResetWnd() {
    if (!scroll_) return;
    kite::Node* container = scroll_->container();
    if (container == nullptr) return;
    container->removeAllChildren();
    const kite::Size view = scroll_->viewSize();
    // Rounds up: if kColumns were 4, 9 drops would give (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(drops_.size()) + kColumns - 1) / kColumns;
    float w = 0, h = 0;
    int n = 0;
    for (const auto& drop : drops_) {
        QX_NodeRewardItem* cell = drop->getType() == 2
                                      ? QX_NodeRewardPet::create(drop->getValueID(), drop->getNumber(), false)
                                      : QX_NodeRewardItem::create(drop->getValueID(), drop->getNumber(), false);
        if (cell != nullptr) {
            const kite::Size size = cell->cellSize();
            w = size.width;
            h = size.height;
            // y grows upwards, so the first row is placed highest: 3 rows of height 100 have their
            // centres at 250, 150 and 50.
            cell->setPosition(static_cast<float>(n % kColumns) * w + w / 2,
                              static_cast<float>(rows) * h - h / 2 - static_cast<float>(n / kColumns) * h);
            container->addChild(cell);
        }
        // Counted even when no cell was created, which leaves a gap but keeps the later cells in
        // their places.
        ++n;
    }
    scroll_->setContentSize(kite::Size(view.width, static_cast<float>(rows) * h));
    // Lines the top of the content up with the top of the view: a view of 400 over content of 600
    // gives an offset of -200.
    scroll_->setContentOffset(kite::Point(0, view.height - static_cast<float>(rows) * h));
}

// Compares against the live role data, so the sweep's gains must already be applied there. The
// popup is added to the running scene rather than to this window, so it stays when the window
// closes.
void QX_LayerSweep::checkSweepLevelUp() {
    if (beforeLevel_ >= static_cast<int>(QX_RoleData::getInstance()->getLevel())) return;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    if (QX_LayerRoleLevelUp* popup = QX_LayerRoleLevelUp::create(beforeLevel_, beforeDiscoveryTimes_, beforeEnergy_))
        scene->addChild(popup, kLevelUpZ);
}

void QX_LayerSweep::onExit() {
    unschedule(KITE_TICK(QX_LayerSweep::showOver));
    QX_ResWindow::onExit();
}

void QX_LayerSweep::onCloseClick(kite::Object*) {
    // Closing before the last battle is shown means showOver never reaches its own level check, so
    // it is made here, before the window goes.
    checkSweepLevelUp();
    popWindow(false);
}

void QX_LayerSweep::onOverClick(kite::Object*, unsigned int) { popWindow(false); }

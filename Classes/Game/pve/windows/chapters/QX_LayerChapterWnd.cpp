/*
 * Runs the window of one chapter: its stage list, fights, sweeps, the perfect reward and the
 * popups that follow. stages_ holds the window's own copies of the configured stages, with the
 * player's results laid over them. A fight goes from onBattleClicked, perhaps through a story, to
 * requestBattle; the reply comes by onMsgDeliver to recvbattle_challenge, which updates the
 * chapter and queues popups that goMessageShow brings up one at a time. context_ and
 * currentDungeon_ carry what the reply needs to know about the request. The data source must be
 * stored before init.
 */
#include "QX_LayerChapterWnd.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ChapterData.h"
#include "QX_ChapterPage.h"
#include "QX_ClientSocket.h"
#include "QX_DEHelpers.h"
#include "QX_DEMgr.h"
#include "QX_ExpDungeonData.h"
#include "QX_FunctionMgr.h"
#include "QX_GameInfo.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_LayerAbsolvedPage.h"
#include "QX_LayerChapterRank.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerStoryPlayer.h"
#include "QX_LayerSweep.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_NodeDungeonUnit.h"
#include "QX_NodePerfectReward.h"
#include "QX_RewardData.h"
#include "QX_RoleData.h"
#include "QX_SynopsisConfig.h"
#include "QX_TutorialMgr.h"
#include "QX_XmlNode.h"
#include "RewardTempleteValue.h"
#include "kite/actions/CallAction.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"
#include "kite/ui/TableViewCell.h"

namespace {

constexpr int kStoryZ = 20;
constexpr int kRewardSound = 17;
// showReward looks for a window under this tag in the running scene.
constexpr int kSceneWindowTag = 101;
// Marks the row unit inside a table cell, so that a reused cell can find it again.
constexpr int kCellTag = 1;

// Copies field by field into an existing object. A field added to QX_DungeonData has to be added
// here too, or the window's copies keep its default. The extra state of a QX_ExpDungeonData is
// copied by copyStages.
void copyStage(const QX_DungeonData& from, QX_DungeonData* to) {
    to->setID(from.getID());
    to->setNumber(from.getNumber());
    to->setBestScore(from.getBestScore());
    to->setActiveNeedPass(from.getActiveNeedPass());
    to->setCostEnergy(from.getCostEnergy());
    to->setLeftTime(from.getLeftTime());
    to->setMaxTimes(from.getMaxTimes());
    to->setGeneral1(from.getGeneral1());
    to->setGeneral2(from.getGeneral2());
    to->setGeneral3(from.getGeneral3());
    to->setGeneral4(from.getGeneral4());
    to->setGeneral5(from.getGeneral5());
    to->setGeneral6(from.getGeneral6());
    to->setCoin(from.getCoin());
    to->setExpRole(from.getExpRole());
    to->setExpGeneral(from.getExpGeneral());
    to->setDropItem1(from.getDropItem1());
    to->setDropItem2(from.getDropItem2());
    to->setAddMorale(from.getAddMorale());
    to->setIsCanTouch(from.getIsCanTouch());
    to->setDungeon_icon(from.getDungeon_icon());
    to->setDungeonLevel(from.getDungeonLevel());
    to->name = from.name;
    to->bossPosition = from.bossPosition;
}

// The window's copy of the chapter's stages (the stage file, in file order).
std::vector<kite::RefPtr<QX_DungeonData>> copyStages(int chapterId) {
    std::vector<kite::RefPtr<QX_DungeonData>> out;
    QX_ChapterDungeonData* list =
        QX_AbsolvedConfigure::getInstance()->getChapterDungeonsID(static_cast<unsigned short>(chapterId));
    if (list == nullptr) return out;
    for (const auto& stage : list->getDungeons()) {
        kite::RefPtr<QX_DungeonData> copy;
        // The copy keeps the kind of its original, since a plain QX_DungeonData has no place for
        // this state and later casts would fail.
        if (auto* exp = dynamic_cast<QX_ExpDungeonData*>(stage.get())) {
            auto* made = new QX_ExpDungeonData();
            made->setState(exp->getState());
            // adopt takes over the reference that comes with new, so the object is freed when the
            // last holder lets go.
            copy = kite::RefPtr<QX_DungeonData>::adopt(made);
        } else {
            copy = kite::RefPtr<QX_DungeonData>::adopt(new QX_DungeonData());
        }
        copyStage(*stage, copy.get());
        out.push_back(copy);
    }
    return out;
}

// A popup queued for the window: its selector reaches the window weakly.
class QX_ChapterBoxTarget : public kite::Object {
public:
    explicit QX_ChapterBoxTarget(QX_LayerChapterWnd* window) : window_(window) {}
    void onNext(kite::Object* sender) {
        // When the window is already gone, the click does nothing.
        if (QX_LayerChapterWnd* window = window_.get()) {
            // onNextClick moves to another chapter, which may drop this window while its method is
            // still running; the reference keeps it until the call returns.
            kite::RefPtr<QX_LayerChapterWnd> hold(window);
            window->onNextClick(sender);
        }
    }
    // Both of these need no window: goMessageShow is static, so the queue moves on even after the
    // window has closed.
    void onStay(kite::Object*) { QX_LayerChapterWnd::goMessageShow(); }
    void onStoryEnd() { QX_LayerChapterWnd::goMessageShow(); }

private:
    kite::WeakRef<QX_LayerChapterWnd> window_;
};

}  // namespace

const kite::LayoutDeclaration& QX_LayerChapterWnd::declaration() {
    typedef QX_LayerChapterWnd L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("sp_bg", &L::sp_bg)
                                                 .member("ttf_chaptername", &L::ttf_chaptername)
                                                 .member("ttf_chaptername1", &L::ttf_chaptername1)
                                                 .member("node_container", &L::node_container)
                                                 .size(600, 700)
                                                 .member("m_pTTFNextEnergyTime", &L::m_pTTFNextEnergyTime)
                                                 .member("m_pTTFEnergy", &L::m_pTTFEnergy)
                                                 .menuHandler("onCloseClicked", &L::onCloseClicked)
                                                 .menuHandler("onPerfectBoxClicked", &L::onPerfectBoxClicked)
                                                 .menuHandler("onRankClicked", &L::onRankClicked)
                                                 .build();
    return d;
}

QX_LayerChapterWnd::QX_LayerChapterWnd() {
    setShowRoleInfoPanel(true);
    replies_.start();
}

QX_LayerChapterWnd::~QX_LayerChapterWnd() = default;

bool QX_LayerChapterWnd::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_ChapterInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

QX_ChapterInterface* QX_LayerChapterWnd::chapter() const { return dynamic_cast<QX_ChapterInterface*>(getDataSource()); }

bool QX_LayerChapterWnd::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    if (kite::Node* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    cellSize_ = QX_NodeDungeonUnit::getCellSize();
    QX_BattleInfo* info = source->getBattleInfo();
    // A nonzero value means the perfect reward has been taken, the same test that perfectState
    // uses.
    rewardClaimed_ = info != nullptr && info->getPerfect() != 0;
    // Decides how onResetWnd scrolls: a completed chapter keeps its position, an open one jumps to
    // the next stage to fight.
    complete_ = source->complated();
    // Fills stages_ before the table is built, because the table's callbacks count and read them.
    initConfigure();
    if (node_container) {
        NSGameHelper::adjustScrollNode(node_container);
        table_ = kite::TableView::create(this, node_container->contentSize());
        if (table_) {
            table_->setDirection(kite::ScrollDirection::Vertical);
            // Index 0 lies at the bottom, so tableCellAtIndex turns the order round to have the
            // first stage on top.
            table_->setVerticalFillOrder(kite::TableFillOrder::BottomUp);
            node_container->addChild(table_.get());
        }
    }
    onResetWnd();
    // The level last saved by the page window or before a battle. If the role has risen since,
    // checkLevelUp queues the tips now.
    rememberedLevel_ = kite::SettingsStore::getInstance()->integerForKey("PreLevel");
    checkLevelUp();
    // onResetWnd keeps the position of a completed chapter, so the starting place is set here:
    // offset 0 is the lower end, where the last stages are.
    if (complete_ && table_) table_->setContentOffset(kite::Point(0, 0));
    schedule(KITE_TICK(QX_ResWindow::tick));
    return true;
}

void QX_LayerChapterWnd::initConfigure() {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) return;
    if (QX_ChapterPage* page = source->getChapterPage()) {
        // The page's sprites have to be in the cache before the background is looked up by name; a
        // missing frame leaves the layout's picture.
        page->loadResource2SpriteCache();
        kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(page->getBackground());
        if (sp_bg && frame) sp_bg->setDisplayFrame(frame);
    }
    if (QX_ChapterData* data = source->getChapterData()) {
        NSGameHelper::setText(ttf_chaptername, data->getName());
        NSGameHelper::setText(ttf_chaptername1, data->getName());
    }
    stages_ = copyStages(source->getChapterId());
    // The copies start with configured values only; this pass lays the player's score, remaining
    // tries and access over them.
    for (const auto& stage : stages_) updateDungeonData(stage.get());
}

QX_DungeonInfo* QX_LayerChapterWnd::getDungeonInfoById(unsigned short dungeonId) const {
    QX_ChapterInterface* source = chapter();
    QX_BattleInfo* info = source ? source->getBattleInfo() : nullptr;
    return info ? info->queryDungeonInfoByDungeonId(dungeonId) : nullptr;
}

QX_DungeonData* QX_LayerChapterWnd::queryDungeonDataById(unsigned short dungeonId) const {
    // The pointer is borrowed from stages_ and lasts only until initConfigure fills that list
    // again; an id from another chapter gives null.
    for (const auto& stage : stages_)
        if (stage->getID() == dungeonId) return stage.get();
    return nullptr;
}

// Combines a stage with the player's record. Without a record the stage counts as not yet fought:
// score 0 and the full number of tries. It writes to the window's copy, so the configured stages
// stay as they were.
void QX_LayerChapterWnd::updateDungeonData(QX_DungeonData* stage) {
    if (stage == nullptr) return;
    if (QX_DungeonInfo* info = getDungeonInfoById(stage->getID())) {
        stage->setBestScore(info->getBestScore());
        stage->setLeftTime(info->getRestTimes());
    } else {
        stage->setBestScore(0);
        stage->setLeftTime(stage->getMaxTimes());
    }
    QX_ChapterInterface* source = chapter();
    QX_ChapterProgress* progress = source ? source->getChapterProgress() : nullptr;
    // Open up to and including the progress stage, which relies on ids rising in playing order.
    // With progress at id 105, stages 104 and 105 can be touched and 106 cannot; without progress
    // none can.
    stage->setIsCanTouch(progress != nullptr && stage->getID() <= progress->getDungeonId());
}

bool QX_LayerChapterWnd::hasPassed() const {
    QX_ChapterInterface* source = chapter();
    return source != nullptr && source->complated();
}

void QX_LayerChapterWnd::onEnter() {
    QX_FunctionMainWnd::onEnter();
    if (table_) {
        // Reloading may move the list, so its position is saved and put back.
        const kite::Point offset = table_->contentOffset();
        table_->reloadData();
        table_->setContentOffset(offset);
    }
    if (popupsAfterBattle_) {
        // Set by recvbattle_challenge when a battle scene went on top; entering again means that
        // scene has closed. Cleared first, so the queue is started once for each battle.
        popupsAfterBattle_ = false;
        // Run as an action so that the popup opens after onEnter has finished, not in the middle
        // of it.
        runAction(kite::CallAction::create([] { QX_LayerChapterWnd::goMessageShow(); }));
    }
}

// Reloads the table and, in a chapter not yet completed, scrolls to the first stage with score 0.
// Offset view - content puts the first stage at the top, and each row further down adds one row
// height.
void QX_LayerChapterWnd::onResetWnd() {
    if (!table_) return;
    const kite::Point offset = table_->contentOffset();
    table_->reloadData();
    if (complete_) {
        table_->setContentOffset(offset);
        return;
    }
    for (size_t k = 0; k < stages_.size(); ++k) {
        if (stages_[k]->getBestScore() != 0) continue;
        const float view = node_container ? node_container->contentSize().height : 0.0f;
        const float content = table_->containerSize().height;
        const float h = cellSize_.height;
        // With a view of 700, ten rows of 100 and k = 3, y is 700 - 1000 + 300 = 0. One row is
        // taken off, so the offset is -100 and the stage passed just before stays visible above
        // the open one. With k = 4, y is 100, past the lower end, so the offset becomes 0.
        const float y = view - content + static_cast<float>(k) * h;
        if (y > 0)
            table_->setContentOffset(kite::Point(0, 0));
        else
            table_->setContentOffset(kite::Point(0, k > 0 ? y - h : y));
        return;
    }
    // Reached when every stage has a score though the chapter was not marked complete: the list
    // goes to its lower end.
    table_->setContentOffset(kite::Point(0, 0));
}

unsigned int QX_LayerChapterWnd::numberOfCellsInTableView(kite::TableView*) {
    return static_cast<unsigned int>(stages_.size());
}

kite::TableViewCell* QX_LayerChapterWnd::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    // An index past the stages gets an emptied cell, so no old row is left in it.
    if (idx >= stages_.size()) {
        cell->removeAllChildren();
        return cell;
    }
    // With eight stages, idx 0 gives index 7 and idx 7 gives index 0.
    const size_t index = stages_.size() - 1 - idx;  // the first stage at the top
    // Compared with the turned index, so the tutorial counts its row from the first stage.
    const bool tutorial = static_cast<int>(index) == QX_TutorialMgr::getInstance()->getCellIndex();
    // A reused row keeps its cell and fills it again, unless the tutorial's anchors are at stake.
    auto* unit = dynamic_cast<QX_NodeDungeonUnit*>(cell->childByTag(kCellTag));
    if (unit && !tutorial && !unit->getShowTutorial() && !unit->hasTutorialMembers()) {
        unit->setStage(stages_[index].get());
        return cell;
    }
    cell->removeAllChildren();
    if (QX_NodeDungeonUnit* made = QX_NodeDungeonUnit::create(stages_[index].get(), 0, tutorial)) {
        const kite::Size size = made->contentSize();
        made->setPosition((cellSize_.width - size.width) / 2, (cellSize_.height - size.height) / 2);
        cell->addChild(made, 0, kCellTag);
    }
    return cell;
}

void QX_LayerChapterWnd::tick(float dt) {
    QX_ResWindow::tick(dt);
    QX_RoleData* role = QX_RoleData::getInstance();
    char text[64];
    std::snprintf(text, sizeof text, "剩余精力：%d/%d", role->getEnergy(), role->getEnergyMax());
    NSGameHelper::setText(m_pTTFEnergy, text);
    if (m_pTTFNextEnergyTime == nullptr) return;
    // At full energy nothing is counting down, so the clock shows dashes.
    if (role->getEnergy() >= role->getEnergyMax()) {
        m_pTTFNextEnergyTime->setString("下次回复：--:--");
        return;
    }
    // Widened to a signed type before subtracting, so that a moment already past gives a negative
    // number and is caught below, not a huge positive one.
    const long long s = static_cast<long long>(role->getNextEnergyTime()) -
                        static_cast<long long>(QX_ClientSocket::getInstance()->getServerTime());
    if (s < 0) return;  // the energy push has not arrived yet: the line keeps its text
    // Minutes are not folded into hours: 125 seconds give 02:05, and 3700 give 61:40.
    std::snprintf(text, sizeof text, "下次回复：%02d:%02d", static_cast<int>(s / 60), static_cast<int>(s % 60));
    m_pTTFNextEnergyTime->setString(text);
}

void QX_LayerChapterWnd::checkLevelUp() {
    const int level = QX_RoleData::getInstance()->getLevel();
    if (level == rememberedLevel_) return;
    // Stored before the tips are queued, so the same level is announced once however often this is
    // called.
    rememberedLevel_ = level;
    if (kite::ObjectArray* tips = QX_FunctionMgr::getInstance()->getFunctionLevelUpTips(level))
        QX_GlobelModalDlgMsgQueue::getInstance()->addMsgWndQueue(tips);
}

// Records the role and the stage as they are before the request. recvbattle_challenge hands these
// values to its reader, by which time the live role data may already have changed.
void QX_LayerChapterWnd::takeContext(QX_DungeonData* stage) {
    QX_RoleData* role = QX_RoleData::getInstance();
    context_.level = role->getLevel();
    context_.experience = static_cast<long long>(role->getEXP());
    context_.energy = role->getEnergy();
    context_.discoveryTimes = role->getDiscoveryTimes();
    context_.stage = stage->getID();
    context_.bestScore = stage->getBestScore();
}

void QX_LayerChapterWnd::onBattleClicked(QX_DungeonData* stage) {
    if (stage == nullptr) return;
    rememberedLevel_ = QX_RoleData::getInstance()->getLevel();
    // Saved as well as remembered, so that a chapter window built after the battle still compares
    // with the level from before it.
    kite::SettingsStore::getInstance()->setIntegerForKey("PreLevel", rememberedLevel_);
    // Has to come before the story and the request, since requestBattle takes the stage id from
    // the context even when it runs only at the story's end.
    takeContext(stage);
    // The opening story plays only for a stage without a score and a role with energy left.
    // Condition 1 is the story before a fight, 2 the one after a first clear. playPlot returns
    // false when there is none, and the fight is then requested at once.
    if (stage->getBestScore() == 0 && QX_RoleData::getInstance()->getEnergy() != 0 && playPlot(stage->getID(), 1))
        return;  // the request waits for the story's end
    requestBattle();
}

// Returns null when the stage has no lines for the condition. Otherwise the player is set to call
// this window at its end, and the caller still has to add it to a scene.
kite::Node* QX_LayerChapterWnd::tryCreateStoryPlayer(unsigned short dungeonId, int condition, kite::CallHandler end) {
    std::vector<std::string> lines;
    if (!QX_SynopsisConfig::getInstance()->querySynopsisItem(dungeonId, condition, &lines)) return nullptr;
    QX_LayerStoryPlayer* player = QX_LayerStoryPlayer::create(lines);
    if (player) player->setTarget(this, end);
    return player;
}

bool QX_LayerChapterWnd::playPlot(unsigned short dungeonId, int condition) {
    kite::Node* player = tryCreateStoryPlayer(dungeonId, condition, KITE_CALL(QX_LayerChapterWnd::onStoryEnd));
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (player == nullptr || scene == nullptr) return false;
    scene->addChild(player, kStoryZ);
    // Marks a modal dialogue as open; goMessageShow takes the mark away once its queue is empty.
    QX_TutorialMgr::getInstance()->SetModelDilogState(kModalKey, true);
    return true;
}

void QX_LayerChapterWnd::onStoryEnd() { requestBattle(); }

void QX_LayerChapterWnd::requestBattle() {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) return;
    // A notice without text that covers the wait; the reply handler removes it.
    QX_Message::getInstance()->showMessage("", kFightWaitSeconds);
    sendbattle_challenge(static_cast<unsigned char>(source->getType()), context_.stage);
}

void QX_LayerChapterWnd::sendbattle_challenge(unsigned char type, unsigned short dungeonId) {
    QX_AbsolvedInterface::sendbattle_challenge(type, dungeonId);
    // The reply handler finds its stage through this id, so it must name the stage last asked for.
    currentDungeon_ = dungeonId;
    QX_DEMgr::getInstance()->beginLevel(dungeonId);
}

// Sorts replies by id among the fight, the perfect reward and the sweep; other ids are ignored.
void QX_LayerChapterWnd::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (messageId == QX_AbsolvedInterface::kBattleChallenge.replyId)
        recvbattle_challenge(buffer);
    else if (messageId == kPerfectReward.replyId)
        recvbattlt_perfect_reward(buffer);
    else if (messageId == kSweep.replyId)
        recvbattle_dungeon_raids(buffer);
}

void QX_LayerChapterWnd::onSweepClicked(kite::Object* sender) {
    // The sender is expected to be the stage record itself, not the button that was pressed.
    auto* stage = dynamic_cast<QX_DungeonData*>(sender);
    if (stage == nullptr) {
        QX_LOG("%s", kSweepDataText);
        return;
    }
    currentDungeon_ = stage->getID();
    takeContext(stage);
    QX_RoleData* role = QX_RoleData::getInstance();
    // Kept apart from context_ for the result window, which is given the role's values from before
    // the sweep.
    sweep_.level = role->getLevel();
    sweep_.discoveryTimes = role->getDiscoveryTimes();
    sweep_.energy = role->getEnergy();
    QX_Message::getInstance()->showMessage("", kSweepWaitSeconds);
    // Listening for the sweep starts just before the request and stops with its reply.
    sweepReplies_.start();
    const unsigned short stageId = stage->getID();
    // The lambda holds the id by value, so it does not depend on the stage object.
    QX_Request::send(kSweep, [stageId](QX_MsgBuffer& b) { b.writeU16(stageId); });
}

bool QX_LayerChapterWnd::onSetReward(p_reward* block, QX_MsgBuffer* buffer) {
    return QX_NetStructFight::recvfight_reward_body(buffer, block);
}

// Reads a result code, the number of sweeps, a block count and then the reward blocks, in that
// order. Only code 1 goes on; codes 2 to 7 each show their reason, and an unknown code ends
// without a word.
void QX_LayerChapterWnd::recvbattle_dungeon_raids(QX_MsgBuffer* buffer) {
    // Done first, so that every early return below leaves the listener stopped.
    sweepReplies_.stop();
    QX_Message* msg = QX_Message::getInstance();
    msg->removeALLMessage();
    unsigned char code = 0;
    if (buffer == nullptr || !buffer->readU8(&code)) {
        QX_LOG("QX_LayerChapterWnd: the sweep reply is cut");
        return;
    }
    switch (code) {
        case 1: break;
        case 2: msg->showMessage("精力不足"); return;
        case 3: msg->showMessage("远征次数不足"); return;
        case 4: msg->showMessage("该关卡没完成3星通过"); return;
        case 5: msg->showMessage("该关卡未解锁"); return;
        case 6: msg->showMessage("等级不足，需要角色到达15级"); return;
        case 7: msg->showMessage("vip等级不足，需要vip等级3级"); return;
        default: return;
    }
    unsigned char times = 0;
    unsigned short n = 0;
    if (!buffer->readU8(&times) || !buffer->readU16(&n)) {
        QX_LOG("QX_LayerChapterWnd: the sweep reply is cut before its battles");
        return;
    }
    // The window counts the blocks read whole, however many the reply announced.
    std::vector<kite::RefPtr<p_reward>> battles;
    for (unsigned int i = 0; i < n; ++i) {
        kite::RefPtr<p_reward> block(p_reward::create());
        // One failed block ends the loop, as the start of the next one is then unknown. If five
        // are announced and the third is cut, the window shows two.
        if (!block || !onSetReward(block.get(), buffer)) {
            QX_LOG("QX_LayerChapterWnd: the sweep's battles end after %u of %u", i, static_cast<unsigned int>(n));
            break;
        }
        battles.push_back(block);
    }
    if (QX_ChapterInterface* source = chapter()) {
        kite::RefPtr<QX_ChapterInterface> holdSource(source);
        // The chapter is told the number of sweeps from the reply, not the number of blocks that
        // could be read. The stage is null if the id is not in this chapter.
        source->applySweepOutcome(currentDungeon_, queryDungeonDataById(currentDungeon_), times);
    }
    onResetWnd();
    // The narrowing loses nothing: there are at most n blocks, and n was itself read as a 16-bit
    // number.
    QX_LayerSweep* window = QX_LayerSweep::create(battles, static_cast<unsigned short>(battles.size()));
    if (window == nullptr) return;
    window->setBeforeSweepRoleInfo(sweep_.level, sweep_.discoveryTimes, sweep_.energy);
    if (kite::Scene* scene = kite::Director::getInstance()->runningScene()) scene->addChild(window, kPopupZ);
}

// Reads the fight, applies it to the chapter, then queues popups in this order: story, perfect
// reward panel, chapter box, level-up tips. They are not shown at once but when the battle scene,
// if there is one, has closed.
void QX_LayerChapterWnd::recvbattle_challenge(QX_MsgBuffer* buffer) {
    QX_TutorialMgr::getInstance()->SetModelDilogState(kChallengeKey, false);
    QX_Message::getInstance()->removeALLMessage();
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) return;
    // Held to the end of the method, since it is used again after the fight has been read and
    // applied.
    kite::RefPtr<QX_ChapterInterface> holdSource(source);
    // Null when the id is not among this window's stages, hence the fallbacks passed to the
    // reader.
    QX_DungeonData* stage = queryDungeonDataById(currentDungeon_);
    // Built from the values taken before the request. The boss position is a pointer into the
    // stage's own string, so the stage has to outlive the reader; stages_ keeps it.
    QX_NetStructFight reader(context_.level, context_.experience, stage ? stage->bossPosition.c_str() : nullptr,
                             context_.energy, context_.discoveryTimes, context_.bestScore,
                             stage ? stage->getDungeonLevel() : 0);
    std::string background;
    if (QX_ChapterPage* page = source->getChapterPage()) {
        page->loadResource2SpriteCache();
        background = page->getBattleBg();
    }
    unsigned char code = 0;
    // Taken before the reply is read. A higher count at the end shows that a battle scene was put
    // on top.
    const size_t scenes = kite::Director::getInstance()->sceneCount();
    // The block belongs to the pushed scene: held while it is read here.
    kite::RefPtr<p_reward> block(
        reader.recvbattle_challenge(buffer, background.empty() ? nullptr : background.c_str(), &code));
    // Called even without a block, so the chapter also learns of a refusal through the code.
    const QX_ChapterInterface::FightOutcome outcome =
        source->applyFightOutcome(currentDungeon_, stages_, block.get(), code, rewardClaimed_, complete_);
    // Without a block or without stars there is nothing to celebrate: no popups are queued and the
    // list is not redrawn.
    if (!block || block->stars == 0) return;
    QX_GlobelModalDlgMsgQueue* queue = QX_GlobelModalDlgMsgQueue::getInstance();
    kite::RefPtr<QX_ChapterBoxTarget> target = kite::RefPtr<QX_ChapterBoxTarget>::adopt(new QX_ChapterBoxTarget(this));
    if (outcome.firstClear) {
        // Drops messages left from before, so the story of the first clear starts the queue.
        queue->clearMsg();
        std::vector<std::string> lines;
        if (QX_SynopsisConfig::getInstance()->querySynopsisItem(currentDungeon_, 2, &lines)) {
            if (QX_LayerStoryPlayer* story = QX_LayerStoryPlayer::create(lines)) {
                story->setTarget(target.get(), KITE_CALL(QX_ChapterBoxTarget::onStoryEnd));
                // The local reference ends with this method; the user object ties the target to
                // the popup that calls it.
                story->setUserObject(target.get());
                queue->addMsgWnd(story);
            }
        }
    }
    if (outcome.chapterCleared) {
        // The panel is offered only while the reward is still to be taken.
        if (outcome.perfectPanel && !rewardClaimed_) {
            if (QX_NodePerfectReward* panel = QX_NodePerfectReward::create(panelRewards(), perfectState())) {
                panel->setOwner(this);
                queue->addMsgWnd(panel);
            }
        }
        // The box about the next chapter comes up at most once in the life of this window.
        if ((outcome.nextChapter || outcome.allCleared) && !boxShown_) {
            boxShown_ = true;
            QX_Message* msg = QX_Message::getInstance();
            QX_MessageBox2* box = nullptr;
            if (outcome.nextChapter) {
                char text[256];
                QX_ChapterData* data = source->getChapterData();
                std::snprintf(text, sizeof text, "训练师你已经成功通关了\"%s\".\n可以开始下一章节",
                              data ? data->getName() : "");
                const bool tutorial = !QX_TutorialMgr::getInstance()->getSkipTutorial();
                // While the tutorial is not skipped the box has a single button, which leads on to
                // the next chapter; otherwise the player may also stay.
                box = tutorial ? msg->createMessageBox1(kReportTitle, text, "下一章节", target.get(),
                                                        KITE_OBJECT_CALL(QX_ChapterBoxTarget::onNext))
                               : msg->createMessageBox2(kReportTitle, text, "下一章节", "继续本章", target.get(),
                                                        KITE_OBJECT_CALL(QX_ChapterBoxTarget::onNext),
                                                        KITE_OBJECT_CALL(QX_ChapterBoxTarget::onStay));
                if (box) box->setShowRoleInfoPanel(true);
            } else {
                box = msg->createMessageBox1(kReportTitle, "已通关当前模式的所有章节", "确定", nullptr, nullptr);
            }
            if (box) {
                box->setUserObject(target.get());
                queue->addMsgWnd(box);
            }
        }
    }
    // Comes after the other popups, so the level-up tips are added behind them.
    checkLevelUp();
    // The popups follow the battle: the first shows once this window runs again after the battle scene closes.
    if (kite::Director::getInstance()->sceneCount() > scenes) popupsAfterBattle_ = true;
    else runAction(kite::CallAction::create([] { QX_LayerChapterWnd::goMessageShow(); }));
    onResetWnd();
}

// Shows the next queued popup, or lifts the modal mark when none is left. It is static and does
// not follow the popups itself: whoever closes one has to call it again, or the rest stay queued
// and the mark stays on.
void QX_LayerChapterWnd::goMessageShow() {
    QX_GlobelModalDlgMsgQueue* queue = QX_GlobelModalDlgMsgQueue::getInstance();
    if (queue->msgCount() > 0) {
        QX_TutorialMgr::getInstance()->SetModelDilogState(kModalKey, true);
        queue->popFront();
    } else {
        QX_TutorialMgr::getInstance()->SetModelDilogState(kModalKey, false);
    }
}

void QX_LayerChapterWnd::onNextClick(kite::Object*) {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) {
        QX_Message::getInstance()->showMessage("错误的章节数据");
        return;
    }
    // Relies on chapter ids following each other: from chapter 12 it asks for 13 while still
    // naming the current page. A refusal is taken to mean that the mode has no further chapter.
    if (!QX_AbsolvedConfigure::getInstance()->goChapter(source->getType(), source->getPageId(),
                                                         source->getChapterId() + 1))
        QX_Message::getInstance()->showMessage("当前模式已完全通关，更多关卡将在后续陆续更新");
}

void QX_LayerChapterWnd::onCloseClicked(kite::Object*) {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) return;
    // Copied before the page window is opened, because that may replace this window and release
    // its source. The steps after it use only these locals.
    const int type = source->getType();
    const int page = source->getPageId();
    if (QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current()) {
        kite::RefPtr<QX_AbsolvedInterface> hold(chapters);
        chapters->onEntryClicked(this);
    }
    // Brings the page window back to the page this chapter came from; if another kind of window is
    // current, it is left alone.
    if (auto* pageWnd = dynamic_cast<QX_LayerAbsolvedPage*>(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd()))
        pageWnd->setData(type, page);
}

void QX_LayerChapterWnd::onRankClicked(kite::Object*) {
    QX_LayerChapterRank* board = QX_LayerChapterRank::create();
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (board != nullptr && scene != nullptr) scene->addChild(board, kPopupZ);
}

kite::ObjectArray* QX_LayerChapterWnd::panelRewards() const {
    kite::ObjectArray* list = kite::ObjectArray::create();
    QX_ChapterInterface* source = chapter();
    QX_ChapterData* data = source ? source->getChapterData() : nullptr;
    // Without chapter data the list is empty and the panel simply has nothing to show.
    if (data == nullptr) return list;
    for (const auto& record : data->getRewardArray()) {
        RewardTempleteValue* value = RewardTempleteValue::create();
        // The popup's mapping: a type-1 record names a pet.
        value->setType(record->getType() == 1 ? 2 : 1);
        value->setValueID(record->getTypeId());
        value->setNumber(static_cast<unsigned int>(record->getValue()));
        list->addObject(value);
    }
    return list;
}

kite::ObjectArray* QX_LayerChapterWnd::claimRewards() const { return panelRewards(); }

// Gives 1 while the chapter lacks its three stars, 2 when the reward can be taken and 3 when it
// has been.
int QX_LayerChapterWnd::perfectState() const {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr || source->getChapterStar() != 3) return 1;
    QX_BattleInfo* info = source->getBattleInfo();
    return info != nullptr && info->getPerfect() != 0 ? 3 : 2;
}

void QX_LayerChapterWnd::onPerfectBoxClicked(kite::Object*) {
    QX_NodePerfectReward* panel = QX_NodePerfectReward::create(panelRewards(), perfectState());
    if (panel == nullptr) return;
    panel->setOwner(this);
    QX_GlobelModalDlgMsgQueue::getInstance()->addMsgWnd(panel);
    // Goes through the same queue as the battle popups, so one that is already waiting may be
    // shown before the panel.
    goMessageShow();
}

void QX_LayerChapterWnd::onGetRewardClicked() {
    QX_Message::getInstance()->showMessage("", kClaimWaitSeconds);
    sendbattle_perfect_reward();
}

void QX_LayerChapterWnd::sendbattle_perfect_reward() {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) return;
    QX_Message::getInstance()->showMessage("", kClaimWaitSeconds);
    const unsigned short chapterId = static_cast<unsigned short>(source->getChapterId());
    QX_Request::send(kPerfectReward, [chapterId](QX_MsgBuffer& b) { b.writeU16(chapterId); });
}

void QX_LayerChapterWnd::recvbattlt_perfect_reward(QX_MsgBuffer* buffer) {
    // Stays 0 when the reply is cut, so none of the branches below applies, yet the wait notice
    // goes and the queue still moves on.
    unsigned char code = 0;
    const bool read = buffer != nullptr && buffer->readU8(&code);
    QX_Message::getInstance()->removeALLMessage();
    if (!read) QX_LOG("QX_LayerChapterWnd: the perfect reward reply is cut");
    if (code == 1) {
        showReward();
        if (QX_ChapterInterface* source = chapter()) source->applyPerfectClaim();
        // Keeps a later battle in this window from offering the panel again.
        rewardClaimed_ = true;
    } else if (code == 2) {
        QX_Message::getInstance()->showMessage("不能再次领取");
    } else if (code == 3) {
        QX_Message::getInstance()->showMessage("未完美通关");
    }
    // After a successful claim this brings up the reward popup that showReward has just put at the
    // front.
    goMessageShow();
}

void QX_LayerChapterWnd::showReward() {
    kite::ObjectArray* list = claimRewards();
    vqGetItem(list, "完美通关奖励");
    const std::string sound = QX_GameInfo::GetConfigValue("BGM.xml", kRewardSound, "filepath");
    if (!sound.empty()) kite::SoundPlayer::getInstance()->playEffect(sound);
    QX_LayerRewardMore* popup = QX_LayerRewardMore::create(list);
    if (popup == nullptr) return;
    kite::RefPtr<QX_ChapterBoxTarget> target = kite::RefPtr<QX_ChapterBoxTarget>::adopt(new QX_ChapterBoxTarget(this));
    // Closing the popup calls onStay, which shows the next one in the queue.
    popup->setCallBack(target.get(), KITE_OBJECT_CALL(QX_ChapterBoxTarget::onStay));
    popup->setUserObject(target.get());
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (auto* window = dynamic_cast<QX_ResWindow*>(scene ? scene->childByTag(kSceneWindowTag) : nullptr))
        window->setShowRoleInfoPanel(true);
    // Placed at the front, ahead of anything still waiting, so that it is the next to appear.
    QX_GlobelModalDlgMsgQueue::getInstance()->insertAtIndex(popup, 0);
}

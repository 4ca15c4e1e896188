/*
 * Drives the arena window along three paths: clicks, replies and a one-second tick. init loads the
 * layout, builds the opponent tab and starts the tick; later a tab click changes tab_ and the
 * container's content, while the top-eight list is built only when its reply comes. Several
 * replies serve just as signals, the numbers being read back from the role, item and mail
 * singletons. A replay takes two steps joined by replay_: the click stores the report, and the
 * reply brings the fight that is played under the stored names.
 */
#include "QX_ChampionshipFunctionDialog.h"

#include <ctime>

#include "DailyRewardValue.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_Championship.h"
#include "QX_ClientSocket.h"
#include "QX_DataPVPMgr.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerPVPRanking.h"
#include "QX_Log.h"
#include "QX_LyaerReportTop8.h"
#include "QX_MailData.h"
#include "QX_MailList.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_NodeReportBox.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "QX_TitleMgr.h"
#include "QX_TitleTemplete.h"
#include "QX_TutorialMgr.h"
#include "RewardTemplete.h"
#include "RewardTempleteValue.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/SlideInRightTransition.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/SpriteMenuItem.h"
#include "recvfight.h"

namespace {

constexpr int kReplayFightType = 7;
constexpr unsigned char kReplayTable = 4;
constexpr unsigned char kReplayKind = 3;
constexpr float kSlideSeconds = 0.2f;

QX_Message* msg() { return QX_Message::sharedQX_Message(); }
unsigned int serverTime() { return QX_ClientSocket::getInstance()->getServerTime(); }

}  // namespace

// The table is built once, at the first call, and shared by all windows of this class. Its strings
// must match the names used in the layout resource, so renaming a field or handler here means
// changing the resource too.
const kite::LayoutDeclaration& QX_ChampionshipFunctionDialog::declaration() {
    typedef QX_ChampionshipFunctionDialog C;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<C>()
                                                 .member("MailNum", &C::MailNum)
                                                 .member("Report", &C::Report)
                                                 .on("OnClickReport")
                                                 .member("Scramble", &C::Scramble)
                                                 .on("OnClickScramble")
                                                 .member("ReportTop8", &C::ReportTop8)
                                                 .on("OnClickReportTop8")
                                                 .member("rest_count", &C::rest_count)
                                                 .member("rest_recovery", &C::rest_recovery)
                                                 .member("reward_time", &C::reward_time)
                                                 .member("ttf_title", &C::ttf_title)
                                                 .member("roleReputation", &C::roleReputation)
                                                 .member("m_pContainer", &C::m_pContainer)
                                                 .size(600, 600)
                                                 .member("m_pNodeMailNum", &C::m_pNodeMailNum)
                                                 .member("node_time", &C::node_time)
                                                 .member("rewardButton", &C::rewardButton)
                                                 .on("OnClickReward")
                                                 .menuHandler("OnClickScramble", &C::OnClickScramble)
                                                 .menuHandler("OnClickReport", &C::OnClickReport)
                                                 .menuHandler("OnClickReportTop8", &C::OnClickReportTop8)
                                                 .menuHandler("onCloseClick", &C::onCloseClick)
                                                 .controlHandler("OnClickReward", &C::OnClickReward)
                                                 .controlHandler("OnIngotShopClick", &C::OnIngotShopClick)
                                                 .build();
    return d;
}

QX_ChampionshipFunctionDialog::QX_ChampionshipFunctionDialog() {
    setShowRoleInfoPanel(true);
    // The managers read the shared replies first.
    QX_RoleData::getInstance();
    QX_ItemMgr::getInstance();
    QX_MailData::getInstance();
    QX_DataPVPMgr::getInstance();
    // Registration comes last so that the managers created above are ahead of this window.
    // showCounts, for one, reads the count from QX_RoleData when 10116 arrives and would draw the
    // old number if the record were updated later.
    replies_.start();
}

QX_ChampionshipFunctionDialog::~QX_ChampionshipFunctionDialog() = default;

// Accepts only the arena interface; any other source, null included, is refused and the stored one
// stays as it was.
bool QX_ChampionshipFunctionDialog::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_Championship*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

QX_Championship* QX_ChampionshipFunctionDialog::arena() const { return dynamic_cast<QX_Championship*>(getDataSource()); }

bool QX_ChampionshipFunctionDialog::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    // The node fields are still null before this call, so everything that touches a label, a
    // button or the container has to come after it.
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    NSGameHelper::adjustScrollNode(m_pContainer);
    for (kite::SpriteMenuItem* item : {Report, Scramble, ReportTop8})
        if (item) item->setPressScaling(false);
    // tab_ starts as kReports, not kOpponents, so this call passes the same-tab check in
    // OnClickScramble and really builds the first tab.
    OnClickScramble(nullptr);
    dirty();
    // rewardMoment_ is still 0 here, so this tick takes the passed-moment branch: it updates the
    // reward state and moves the moment beyond the server time in whole days. The exact moment is
    // set further down.
    onTick(0);
    schedule(KITE_TICK(QX_ChampionshipFunctionDialog::onTick), 1.0f);
    updateRewardState();
    QX_TitleTemplete* title = QX_TitleMgr::getInstance()->getTitleByID(QX_RoleData::getInstance()->getTitle());
    // A title id without a template shows an empty line.
    NSGameHelper::setText(ttf_title, title ? title->getTitleName() : "");
    rewardMoment_ = nextRewardMoment(serverTime());
    // Draws the countdown again at once for the moment just set, instead of leaving the earlier
    // figure until the next scheduled tick.
    onTick(0);
    onResetWnd();
    return true;
}

// Takes the calendar day in UTC but lets mktime read its midnight in the device's zone, then adds
// one day. With now = 1700000000 (22:13:20 UTC) on a device at UTC+8, that midnight is 1699891200
// and the result 1699977600. This is 22400 seconds before now, so the result may already have
// passed; onTick then adds a day, giving 1700064000.
unsigned int QX_ChampionshipFunctionDialog::nextRewardMoment(unsigned int now) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm date{};
    // When the date cannot be worked out, here or in mktime below, the countdown simply runs a
    // full day from now.
    if (gmtime_r(&t, &date) == nullptr) return now + kDay;
    date.tm_hour = 0;
    date.tm_min = 0;
    date.tm_sec = 0;
    // gmtime_r sets this to 0, meaning no summer time; -1 makes mktime decide by the device zone's
    // own rules.
    date.tm_isdst = -1;
    const std::time_t local = std::mktime(&date);
    if (local == static_cast<std::time_t>(-1)) return now + kDay;
    return static_cast<unsigned int>(static_cast<long long>(local) + kDay);
}

// Swaps the whole content of the tab area. Null content is allowed and leaves the area empty,
// which is what a failed list creation comes to.
void QX_ChampionshipFunctionDialog::replaceTab(kite::Node* content) {
    if (m_pContainer == nullptr) return;
    m_pContainer->removeAllChildren();
    if (content) m_pContainer->addChild(content);
}

void QX_ChampionshipFunctionDialog::OnClickScramble(kite::Object*) {
    // A repeated choice returns early, keeping the list that is already there.
    if (tab_ == kOpponents) return;
    tab_ = kOpponents;
    const kite::Size size = m_pContainer ? m_pContainer->contentSize() : kite::Size();
    replaceTab(QX_LayerPVPRanking::create(size));
    dirty();
}

// Has no same-tab check: each call makes a new list and asks the server again. It also could not
// have one without care, since tab_ already holds kReports before the first tab is built.
void QX_ChampionshipFunctionDialog::OnClickReport(kite::Object*) {
    tab_ = kReports;
    QX_MailList* list = QX_MailList::create();
    if (list) {
        list->setScrollSize(m_pContainer ? m_pContainer->contentSize() : kite::Size());
        list->setCurrentTable(kmMailsTableArena);
    }
    // The request goes out even if the list could not be created, so the mail data is refreshed
    // either way.
    QX_MailData::sendhist_get_list(kmMailsTableArena);
    replaceTab(list);
    dirty();
}

// Only marks the tab and sends the request. The previous tab's content stays in the container
// until reply 10807 replaces it.
void QX_ChampionshipFunctionDialog::OnClickReportTop8(kite::Object*) {
    if (tab_ == kTopEight) return;
    tab_ = kTopEight;
    QX_Championship::sendpvp_get_first_eight_replays();
    dirty();
}

void QX_ChampionshipFunctionDialog::onCloseClick(kite::Object* sender) {
    QX_FunctionMgr::getInstance()->goFunction(kBigWorldType, sender);
}

void QX_ChampionshipFunctionDialog::OnIngotShopClick(kite::Object* sender, unsigned int) {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    // An open tutorial dialog is completed before the shop is opened.
    if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
    QX_FunctionMgr::getInstance()->goFunction(kMysteryShopType, sender);
}

void QX_ChampionshipFunctionDialog::OnClickReward(kite::Object*, unsigned int) { QX_ItemMgr::senddaily_draw(1); }

void QX_ChampionshipFunctionDialog::showCounts() {
    NSGameHelper::setFormattedText(rest_count, "剩余次数:%d/%d", static_cast<int>(QX_RoleData::getInstance()->getPVPTimes()),
                                   kCountCap);
}

// Brings the tab buttons, the unread badge and the count line into step with the current state. It
// changes no tab content, so it can run any number of times.
void QX_ChampionshipFunctionDialog::onResetWnd() {
    // The order must follow the Tab values, because the index is compared with tab_ below.
    kite::SpriteMenuItem* items[] = {Scramble, Report, ReportTop8};
    for (int i = 0; i < 3; ++i) {
        kite::SpriteMenuItem* item = items[i];
        if (item == nullptr) continue;
        // Enabled first for every button, so the tab left behind can be clicked again; the current
        // one is then shown selected and disabled.
        item->setEnabled(true);
        if (i == tab_) {
            item->selected();
            item->setEnabled(false);
        } else {
            item->unselected();
        }
    }
    const int unread = QX_MailData::getInstance()->queryMailUnRead(kmMailsTableArena);
    // Zero hides the badge and leaves its old text, which is not seen. The number is capped at 99,
    // so 130 unread reports show as 99.
    NSGameHelper::setShown(m_pNodeMailNum, unread != 0);
    if (unread > 0) NSGameHelper::setFormattedText(MailNum, "%d", unread > 99 ? 99 : unread);
    showCounts();
}

// Works from the server clock and absolute moments instead of adding up dt, so a late or missed
// tick does not make the countdowns drift.
void QX_ChampionshipFunctionDialog::onTick(float) {
    QX_RoleData* role = QX_RoleData::getInstance();
    // Held in a signed 64-bit value so that the differences below can go negative; in unsigned
    // arithmetic a passed moment would become a huge time left.
    const long long now = serverTime();
    long long r = 0;
    // At 15 counts or more nothing recovers, so r stays 0 and the label shows 00:00.
    if (role->getPVPTimes() < kCountCap) {
        r = static_cast<long long>(role->getNextPvpcvTime()) - now;
        // The recovery moment has passed: the count line is redrawn from the role record and the
        // countdown rests at 00:00 until a new moment is known.
        if (r < 0) {
            showCounts();
            r = 0;
        }
    }
    // Minutes are not carried into hours: 605 seconds give 10:05 and 3700 seconds give 61:40.
    NSGameHelper::setFormattedText(rest_recovery, "下次恢复：%02d:%02d", static_cast<int>(r / 60), static_cast<int>(r % 60));
    long long d = static_cast<long long>(rewardMoment_) - now;
    // Moves the moment by as many whole days as are needed in one go. With d = -90000, days is
    // 90000 / 86400 + 1 = 2, the moment moves 172800 seconds and d becomes 82800. With d = 0 it
    // moves one day, so afterwards d lies between 1 and 86400 and the state is not updated again
    // on the next tick.
    if (d <= 0) {
        updateRewardState();
        // Past the moment (a clock jump too): on in whole days past the server time.
        const long long days = (-d) / kDay + 1;
        rewardMoment_ = static_cast<unsigned int>(rewardMoment_ + days * kDay);
        d = static_cast<long long>(rewardMoment_) - now;
    }
    NSGameHelper::setText(reward_time, NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(d)));
}

// Sets the reward button from the daily list and the reward text from the title list. The two are
// independent: without titles the text is cleared, but the button keeps the state just worked out.
void QX_ChampionshipFunctionDialog::updateRewardState() {
    ++rewardUpdates_;
    NSGameHelper::setShown(node_time, false);
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    bool open = false;
    kite::ObjectArray* daily = items->getDailyRewardArray();
    // A missing list counts as nothing to collect. One entry of type 1 not yet taken is enough to
    // enable the button.
    for (unsigned int i = 0; daily && i < daily->count(); ++i) {
        auto* d = static_cast<DailyRewardValue*>(daily->objectAtIndex(i));
        if (d->getType() == 1 && d->getIsGet() == 0) open = true;
    }
    NSGameHelper::setEnabled(rewardButton, open);
    kite::ObjectArray* titles = items->getTitleRewardArray();
    if (titles == nullptr || titles->count() == 0) {
        NSGameHelper::setText(roleReputation, "");
        return;
    }
    const unsigned char title = QX_RoleData::getInstance()->getTitle();
    // The last entry is the fallback for a title id that is not in the list; taking it is possible
    // because an empty list has returned above.
    RewardTemplete* entry = static_cast<RewardTemplete*>(titles->objectAtIndex(titles->count() - 1));
    for (unsigned int i = 0; i < titles->count(); ++i) {
        auto* t = static_cast<RewardTemplete*>(titles->objectAtIndex(i));
        if (t->getID() == title) {
            entry = t;
            break;
        }
    }
    std::string text;
    kite::ObjectArray* rewards = entry->getRewardArray();
    for (unsigned int i = 0; rewards && i < rewards->count(); ++i) {
        auto* v = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
        std::string name;
        // The kind decides where the name is looked up: 1 in the item templates, 2 in the pet
        // templates. Any other kind, or an id without a template, leaves the name empty and the
        // reward is skipped.
        if (v->getType() == 1) {
            if (QX_ItemTemplate* t = items->getItemTemplateByID(v->getValueID())) name = t->getItemName();
        } else if (v->getType() == 2) {
            if (QX_PetTemplate* t = QX_PetMgr::getInstance()->getPetTemplateByID(v->getValueID())) name = t->getPetName(1);
        }
        if (name.empty()) {
            QX_LOG("arena title reward: kind %d template %d names nothing; left out", static_cast<int>(v->getType()),
                   static_cast<int>(v->getValueID()));
            continue;
        }
        // Each part ends in a space, so two rewards read like "A:10 B:5 ". The toast for reply
        // 11006 reuses this text.
        text += name + ":" + std::to_string(v->getNumber()) + " ";
    }
    NSGameHelper::setText(roleReputation, text);
}

void QX_ChampionshipFunctionDialog::onMsgDeliver(int id, QX_MsgBuffer* b) {
    switch (id) {
        // Both replies just trigger a redraw; their bodies are not read here.
        case 10106:
        case 10116: showCounts(); break;
        case 10807: {
            // The player may have left the tab while the request was under way. The late list is
            // then dropped, so it cannot replace another tab's content, but the waiting layer is
            // taken down in both cases.
            if (tab_ == kTopEight) {
                QX_LyaerReportTop8* list = QX_LyaerReportTop8::create();
                if (list) {
                    list->setData(b);
                    if (m_pContainer) list->setScrollSize(m_pContainer->contentSize());
                }
                replaceTab(list);
            }
            msg()->removeALLMessage();
            break;
        }
        case 10810: playReplay(b); break;
        case 11006: {
            // Must run before the toast, which takes its reward text from the label that this call
            // fills.
            updateRewardState();
            unsigned char result = 0;
            // The position is remembered and put back after the code is read, so the message
            // leaves here with its cursor where it was.
            const unsigned int at = b->getReadPos();
            if (b->readU8(&result) && result == 1) {
                const std::string rewards = roleReputation ? roleReputation->string() : "";
                // snprintf cuts a longer text to 511 bytes and its end mark, so a long reward list
                // cannot run past the array.
                char text[512];
                std::snprintf(text, sizeof text, "获得浆果*%s", rewards.c_str());
                msg()->showMessage(text);
            }
            b->setReadPos(at);
            break;
        }
        case 11502:
        case 11531: dirty(); break;
        default: break;
    }
}

void QX_ChampionshipFunctionDialog::onReplayClicked(QX_NodeReportBox* box) {
    if (box == nullptr) return;
    // Copies the report, because reply 10810 is played later with its names and id and the box may
    // be gone by then.
    box->getReportInfo(replay_);
    if (QX_Championship* source = arena()) source->setFightReplayUID(replay_.replayId);
    QX_Championship::sendpvp_eight_replay(replay_.replayId);
}

// Plays the fight of the report in replay_, so onReplayClicked has to come first. A cut code, an
// expired report or an unreadable record ends here without changing the scene.
void QX_ChampionshipFunctionDialog::playReplay(QX_MsgBuffer* b) {
    unsigned char code = 0;
    if (!b->readU8(&code)) {
        QX_LOG("recvpvp_eight_replay: the code is cut");
        return;
    }
    // Code 2 means the report has expired; any other code goes on to the fight record.
    if (code == 2) {
        msg()->showMessage("战报已经过期");
        return;
    }
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> record = reader.recvfight_request(b);
    msg()->removeALLMessage();
    if (!record) return;
    // Set before the scene is created, so the scene is given a record that already carries its
    // type.
    record->setFightType(kReplayFightType);
    // The stored names go in as second, then first.
    kite::Scene* battle = QX_SceneGame::scene(record.get(), replay_.secondName.c_str(), replay_.firstName.c_str(),
                                              replay_.replayId, kReplayTable, kReplayKind);
    kite::Director* director = kite::Director::getInstance();
    // The slide needs a running scene to start from; without one the replay is not shown.
    if (battle == nullptr || director->runningScene() == nullptr) return;
    if (kite::SlideInRightTransition* slide = kite::SlideInRightTransition::create(kSlideSeconds, battle))
        director->pushScene(slide);
}

void QX_ChampionshipFunctionDialog::onEnterFinished() {
    QX_FunctionMainWnd::onEnterFinished();
    QX_DataPVPMgr* pvp = QX_DataPVPMgr::getInstance();
    if (!pvp->getGoFight()) return;
    // Cleared before the request is sent, so coming back into view again does not repeat the duel.
    pvp->setGoFight(false);
    QX_DataPVPMgr::sendpvp_fight(pvp->getFightRoleID(), pvp->getFightRank());
}

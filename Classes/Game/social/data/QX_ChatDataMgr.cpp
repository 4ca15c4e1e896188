/*
 * Runs the chat: the senders queue requests, onMsgRecv() passes each reply by its id to a recv
 * method, and these fill the capped lists, the gag list and the new-message flags. Replies that
 * carry many lines share readLines(), while a pushed line is read by its own handler. The private
 * list is also mirrored in a cache file, and a set cache_ means that the file's lines have already
 * been taken in, so they are not merged twice. The cool-down is measured on the server clock.
 */
#include "QX_ChatDataMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "QX_ClientSocket.h"
#include "QX_DirtyWordsCheck.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/StringObject.h"

namespace {

// A string of the wire: the text and whether it was there (a length of 0 reads as absent).
struct WireText {
    bool present = false;
    std::string text;
};

WireText readText(QX_MsgBuffer* b) {
    WireText out;
    // ReadString() hands over a C string that this function must release with std::free, so the
    // text is copied first.
    if (char* s = b->ReadString()) {
        out.present = true;
        out.text = s;
        std::free(s);
    }
    return out;
}

void writeText(QX_MsgBuffer& b, const char* text) {
    // A null text is sent as a string of length 0.
    const char* t = text ? text : "";
    b.Write(t, static_cast<unsigned int>(std::strlen(t)));
}

void waitingIndicator() { QX_Message::sharedQX_Message()->showMessage("", 15.0f); }

unsigned int serverTime() { return QX_ClientSocket::getInstance()->getServerTime(); }

unsigned int ownRoleId() { return static_cast<unsigned int>(QX_RoleData::getInstance()->getUID()); }

}  // namespace

// The replies are started last, once the cool-down is read. replies_ is also the last member
// declared, so it is destroyed before the lists that its handler fills.
QX_ChatDataMgr::QX_ChatDataMgr() {
    readConfigData();
    replies_.start();
}

QX_ChatDataMgr::~QX_ChatDataMgr() {
    // Only the records in memory are dropped; no save is asked for here, unlike in
    // clearChatCache().
    if (cache_) cache_->getRecords().clear();
}

// ---- Requests

void QX_ChatDataMgr::onLoadingScene() {
    sendget_gag_list();
    sendtalk_recent_list(1);
    sendtalk_recent_list(3);
    sendtalk_person_offline();
}

bool QX_ChatDataMgr::sendtalk_world(unsigned char channel, const char* text) {
    getInstance();
    waitingIndicator();
    // The writer captures its arguments by reference, so it may only run before this method
    // returns.
    return QX_Request::send(kTalkWorld, [&](QX_MsgBuffer& b) {
        b.writeU8(channel);
        writeText(b, text);
    });
}

bool QX_ChatDataMgr::sendtalk_person(unsigned int role, const char* text) {
    getInstance();
    waitingIndicator();
    return QX_Request::send(kTalkPerson, [&](QX_MsgBuffer& b) {
        b.writeU32(role);
        writeText(b, text);
    });
}

bool QX_ChatDataMgr::sendtalk_recent_list(unsigned char channel) {
    getInstance();
    return QX_Request::send(kRecentTalk, [=](QX_MsgBuffer& b) { b.writeU8(channel); });
}

bool QX_ChatDataMgr::sendtalk_person_offline() {
    getInstance();
    return QX_Request::send(kOfflineTalk);
}

bool QX_ChatDataMgr::sendget_gag_list() {
    getInstance();
    return QX_Request::send(kGagList);
}

bool QX_ChatDataMgr::sendgag_one(const char* name) {
    QX_ChatDataMgr* self = getInstance();
    const bool sent = QX_Request::send(kGagOne, [&](QX_MsgBuffer& b) { writeText(b, name); });
    const std::string n = name ? name : "";
    // The gag list is changed here because onMsgRecv() has no case for an answer to this request.
    // The search keeps a name from being added a second time.
    if (std::find(self->gagList_.begin(), self->gagList_.end(), n) == self->gagList_.end())
        self->gagList_.push_back(n);
    return sent;
}

bool QX_ChatDataMgr::sendungag_one(const char* name) {
    QX_ChatDataMgr* self = getInstance();
    const bool sent = QX_Request::send(kUngagOne, [&](QX_MsgBuffer& b) { writeText(b, name); });
    // Only the first equal name goes; if the list holds the name twice, isCheckIsInGAG() still
    // finds it.
    auto it = std::find(self->gagList_.begin(), self->gagList_.end(), std::string(name ? name : ""));
    if (it != self->gagList_.end()) self->gagList_.erase(it);
    return sent;
}

// ---- Lists and queries

QX_ChatDataMgr::Lines* QX_ChatDataMgr::getChatListByType(unsigned char channel) {
    switch (channel) {
        case 1: return &worldList_;
        case 2: return &privateList_;
        case 3: return &thirdList_;
        default: return nullptr;
    }
}

void QX_ChatDataMgr::cappedAppend(Lines& list, QX_ChatData* line) {
    if (line == nullptr) return;
    // Drops as many of the oldest lines as are needed to leave room for one. With 50 lines, 50 -
    // 50 + 1 = 1 goes and the append makes 50 again; a list of 53 would lose 4.
    if (list.size() >= kMaxLines) list.erase(list.begin(), list.begin() + (list.size() - kMaxLines + 1));
    list.emplace_back(line);
}

void QX_ChatDataMgr::insertMessage(unsigned char channel, QX_ChatData* line) {
    if (Lines* list = getChatListByType(channel)) cappedAppend(*list, line);
}

bool QX_ChatDataMgr::talkCDFinished() const {
    // The casts to signed 64 bits matter when the server clock reads earlier than the last send.
    // With a last send at 100, a clock of 95 and a limit of 10, the difference is -5 and the wait
    // goes on; unsigned, it would wrap to a huge number and end the wait.
    return static_cast<long long>(serverTime()) - static_cast<long long>(lastSendTime_) >=
           static_cast<long long>(limitSeconds_);
}

long long QX_ChatDataMgr::getLeftCDTime() const {
    // Zero or less once the wait is over: a limit of 10 after a send at 100 leaves 3 at clock 107
    // and -2 at clock 112.
    return static_cast<long long>(limitSeconds_) + static_cast<long long>(lastSendTime_) -
           static_cast<long long>(serverTime());
}

// Blocking affects later pushes only; lines already in the lists stay there.
void QX_ChatDataMgr::throwIntoBlackOder(unsigned int role) {
    if (!checkInBlackOder(role)) blockList_.push_back(role);
}

bool QX_ChatDataMgr::checkInBlackOder(unsigned int role) const {
    return std::find(blockList_.begin(), blockList_.end(), role) != blockList_.end();
}

bool QX_ChatDataMgr::isCheckIsInGAG(const char* name) const {
    if (name == nullptr) return false;
    return std::find(gagList_.begin(), gagList_.end(), std::string(name)) != gagList_.end();
}

// ---- The cache file

void QX_ChatDataMgr::ensureCacheFile() {
    // The file is read once for each manager. Later calls must leave the lists alone, or the saved
    // lines would be added again.
    if (cache_) return;
    cache_ = QX_SaveMsgFile<QX_ChatData>::create(ownRoleId(), 0);
    if (cache_->getRecords().empty()) return;
    Lines merged;
    // File lines go in first because they are older, so the cap takes them first: 48 from the file
    // and 5 private ones make 53, and the 3 oldest file lines fall out.
    for (const auto& line : cache_->getRecords()) cappedAppend(merged, line.get());
    for (const auto& line : privateList_) cappedAppend(merged, line.get());
    privateList_.swap(merged);
}

int QX_ChatDataMgr::savePrivateChat2File() {
    // The file's own lines must be merged before the records are replaced below, otherwise the
    // save would overwrite them with the new lines alone.
    ensureCacheFile();
    cache_->getRecords() = privateList_;
    return cache_->saveFile(ownRoleId(), 0);
}

void QX_ChatDataMgr::clearChatCache() {
    ++clearCount_;
    // Loading first ensures that there is a file object to empty. Both the records and the private
    // list are cleared, since the next save copies the private list over the records.
    ensureCacheFile();
    cache_->getRecords().clear();
    privateList_.clear();
    cache_->saveFile(ownRoleId(), 0);
}

void QX_ChatDataMgr::readConfigData() {
    kite::ObjectArray* out = kite::ObjectArray::create();
    // On a missing file or node the method returns early and the limit keeps its value, which is 0
    // at creation, so talkCDFinished() then only asks that the clock is not behind the last send.
    if (!QX_XmlFile::readNodesFromFile(kTalkInterval, "talk|talk", out) || out->count() == 0) return;
    QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(out->objectAtIndex(0));
    if (node == nullptr) return;
    limitSeconds_ = node->queryAttributeByName("limit")->intValue();
}

// ---- Replies

void QX_ChatDataMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id moves the buffer past it, so each recv method starts at the first field of
    // its body.
    if (b == nullptr || !b->readReplyId(id)) return;
    switch (id) {
        case kTalkWorld.replyId: recvtalk_world(b); break;
        case kTalkPush: recvtalk_world_message(b); break;
        case kGagList.replyId: recvget_gag_list(b); break;
        case kRecentTalk.replyId: recvtalk_recent_list(b); break;
        case kTalkPerson.replyId: recvtalk_person(b); break;
        case kOfflineTalk.replyId: recvtalk_person_offline(b); break;
        default: break;
    }
}

void QX_ChatDataMgr::recvtalk_world(QX_MsgBuffer* b) {
    QX_Message* boxes = QX_Message::sharedQX_Message();
    // The waiting indicator goes first; called after the switch, this would also remove the error
    // text just shown.
    boxes->removeALLMessage();
    unsigned char code = 0;
    if (!b->readU8(&code)) {
        QX_LOG("QX_ChatDataMgr: a world-send reply without its code");
        return;
    }
    switch (code) {
        // The cool-down starts only when the server accepts the line, at the time of the reply. A
        // refused line leaves the earlier send time in place.
        case 1: lastSendTime_ = serverTime(); break;
        case 2: boxes->showMessage("宝石不足"); break;
        case 3: boxes->showMessage("说话太快了"); break;
        case 4: boxes->showMessage("内容太长了"); break;
        case 5: boxes->showMessage("等级60级以上或GM5及以上用户解锁"); break;
        case 6: boxes->showMessage("被GM禁言了"); break;
        default: QX_LOG("talk error code %d", static_cast<int>(code)); break;
    }
}

void QX_ChatDataMgr::recvtalk_world_message(QX_MsgBuffer* b) {
    unsigned char channel = 0;
    if (!b->readU8(&channel)) {
        QX_LOG("QX_ChatDataMgr: a chat push without its channel");
        return;
    }
    const WireText name = readText(b);
    QX_RoleData* role = QX_RoleData::getInstance();
    // Leaving here, before the flags are touched, keeps the player's own lines from counting as
    // new messages.
    if (name.present && name.text == role->getName()) return;  // the chat window adds the player's own lines

    kite::RefPtr<QX_ChatData> line = kite::RefPtr<QX_ChatData>::adopt(new QX_ChatData());
    line->setChannelType(channel);
    line->m_strRoleName = name.text;
    if (channel == 2) {
        line->setTargetUID(ownRoleId());
        line->setRoleTarget(role->getName());
        m_bNewPersonMessage = true;
    } else if (channel == 1) {
        m_bNewWorldMessage = true;
    }
    const WireText text = readText(b);
    if (!text.present || QX_DirtyWordsCheck::getInstance()->checkDatabuf(text.text.c_str())) return;
    line->m_strMessage = text.text;

    unsigned char title = 0, familyTitle = 0, male = 0;
    unsigned long long time = 0;
    unsigned int roleId = 0, head = 0;
    // The reads follow the wire order and each one moves the buffer on, so they cannot be
    // rearranged. A field that cannot be read keeps the default of the new line.
    if (b->readU8(&title)) line->setTitle(title);
    if (b->readU64(&time)) line->setTime(time);
    if (b->readU32(&roleId)) line->setRoleID(roleId);
    if (b->readU8(&familyTitle)) line->setFamilyTitle(familyTitle);
    line->setTargetUID(0);
    const WireText location = readText(b);
    if (location.present) line->setLocation(location.text);
    if (b->readU8(&male)) line->setIsMale(male);
    if (b->readU32(&head)) line->setHead(head);

    if (channel == 2) {
        ensureCacheFile();
        cappedAppend(privateList_, line.get());
        // The whole private list is written again for each private line; the ensureCacheFile()
        // call inside finds the file already loaded and returns.
        savePrivateChat2File();
    } else if (!checkInBlackOder(line->getRoleID())) {
        cappedAppend(worldList_, line.get());
    }
}

// The text fields get placeholder words when absent. Once a number fails, `whole` stays false and
// the short circuits skip the numbers after it, so no later field is filled from a wrong position
// by them. What was read before stays in the line.
bool QX_ChatDataMgr::readListLine(QX_MsgBuffer* b, QX_ChatData* line) {
    unsigned char channel = 0;
    if (!b->readU8(&channel)) return false;
    const WireText name = readText(b);
    line->m_strRoleName = name.present ? name.text : "unknow role";
    const WireText text = readText(b);
    line->m_strMessage = text.present ? text.text : "unknow message";
    unsigned char title = 0, familyTitle = 0, male = 0;
    unsigned long long time = 0;
    unsigned int roleId = 0, head = 0;
    bool whole = b->readU8(&title);
    if (whole) line->setTitle(title);
    whole = whole && b->readU64(&time);
    if (whole) line->setTime(time);
    whole = whole && b->readU32(&roleId);
    if (whole) line->setRoleID(roleId);
    whole = whole && b->readU8(&familyTitle);
    if (whole) line->setFamilyTitle(familyTitle);
    const WireText location = readText(b);
    if (location.present) line->setLocation(location.text);
    whole = whole && b->readU8(&male);
    if (whole) line->setIsMale(male);
    whole = whole && b->readU32(&head);
    if (whole) line->setHead(head);
    return whole;
}

void QX_ChatDataMgr::readLines(QX_MsgBuffer* b, unsigned char channel, unsigned int count) {
    Lines* list = getChatListByType(channel);
    if (list == nullptr) {
        QX_LOG("QX_ChatDataMgr: lines of channel %d have no list", static_cast<int>(channel));
        return;
    }
    // Only the last kMaxLines lines read can stay in a capped list: they are read into a ring of
    // that many lines, each reused until the list is done, and appended in order at the end.
    QX_RoleData* role = QX_RoleData::getInstance();
    const std::string ownName = role->getName();
    const unsigned int ownId = ownRoleId();
    Lines ring;
    // Counts the lines read, including a cut last one, while the ring never grows past kMaxLines.
    unsigned int read = 0;
    for (unsigned int i = 0; i < count; ++i) {
        // The count comes from the server and may promise more than the buffer holds; without this
        // check the loop would go on adding placeholder lines.
        if (b->remaining() == 0) {
            QX_LOG("QX_ChatDataMgr: channel %d list cut after %u of %u lines", static_cast<int>(channel), i, count);
            break;
        }
        const size_t slot = read % kMaxLines;
        if (slot == ring.size()) ring.push_back(kite::RefPtr<QX_ChatData>::adopt(new QX_ChatData()));
        QX_ChatData* line = ring[slot].get();
        // A reused slot still holds an older line. clear() also sets the channel back to 1, so the
        // real channel has to be set after it.
        line->clear();
        line->setChannelType(channel);
        const bool whole = readListLine(b, line);
        if (channel == 2) {
            line->setTargetUID(ownId);
            line->setRoleTarget(ownName);
        }
        ++read;
        if (!whole) {
            QX_LOG("QX_ChatDataMgr: channel %d line %u of %u cut", static_cast<int>(channel), i + 1, count);
            break;
        }
    }
    const size_t kept = ring.size();
    // Starts at the oldest line kept. After 53 lines the ring holds 50 and k = 0 gives slot 53 %
    // 50 = 3, which is the fourth line read; after 20 lines it gives 20 % 20 = 0. An empty ring
    // skips the loop, so there is no division by zero.
    for (size_t k = 0; k < kept; ++k) cappedAppend(*list, ring[(read + k) % kept].get());
}

void QX_ChatDataMgr::recvget_gag_list(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_ChatDataMgr: a gag list without its count");
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        // A cut list keeps the names that were read before the cut.
        if (b->remaining() < 2) {
            QX_LOG("QX_ChatDataMgr: gag list cut after %u of %u names", i, static_cast<unsigned int>(n));
            return;
        }
        gagList_.push_back(readText(b).text);
    }
}

void QX_ChatDataMgr::recvtalk_recent_list(QX_MsgBuffer* b) {
    unsigned char channel = 0;
    unsigned short n = 0;
    if (!b->readU8(&channel) || !b->readU16(&n)) {
        QX_LOG("QX_ChatDataMgr: a recent list without its channel or count");
        return;
    }
    readLines(b, channel, n);
}

void QX_ChatDataMgr::recvtalk_person(QX_MsgBuffer*) { QX_Message::sharedQX_Message()->removeALLMessage(); }

void QX_ChatDataMgr::recvtalk_person_offline(QX_MsgBuffer* b) {
    // With the file already loaded its lines are in the private list, and reading it again would
    // double them.
    if (!cache_) {
        cache_ = QX_SaveMsgFile<QX_ChatData>::create(ownRoleId(), 0);
        for (const auto& line : cache_->getRecords()) cappedAppend(privateList_, line.get());
    }
    unsigned short n = 0;
    if (b->readU16(&n)) readLines(b, 2, n);
    else QX_LOG("QX_ChatDataMgr: an offline list without its count");
    // Set from the announced count, so a reply of 0 lines also lowers a flag raised by an earlier
    // push.
    m_bNewPersonMessage = n > 0;
    // File lines and server lines can overlap in time, so the joined list is sorted oldest first.
    // The stable sort keeps lines of the same second in the order in which they were added. The
    // cap was applied before, by position and not by time.
    std::stable_sort(privateList_.begin(), privateList_.end(),
                     [](const kite::RefPtr<QX_ChatData>& a, const kite::RefPtr<QX_ChatData>& c) {
                         return a->getTime() < c->getTime();
                     });
}

/*
 * Keeps the mail tables in step with the server and builds the display text of a mail. The static
 * senders create the manager, note what the reply will need (the pending uid, the fetched flag,
 * the replay's uid and table) and send. Replies come in through one dispatcher, which clears the
 * waiting box and hands the buffer to the handler for its id; the handlers read it strictly in
 * wire order and update tables, unread counts or messages. A replay reply goes further: it
 * rebuilds the fight, finds both names and pushes the battle scene.
 */
#include "QX_MailData.h"

#include "NSGameHelperTemplate.h"
#include "QX_FunctionMgr.h"
#include "QX_GameInfo.h"
#include "QX_ItemMgr.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_RuleFightReplay.h"
#include "RuleFightInfo.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/SlideInRightTransition.h"
#include "recvfight.h"

QX_Hook<kite::Scene*(recvfight*, const char*, const char*, unsigned long long, unsigned char, unsigned char)>
    QX_MailData::replayScene{"QX_MailData::replayScene"};

namespace {

QX_Message* msg() { return QX_Message::sharedQX_Message(); }
void closeBoxes() { msg()->removeALLMessage(); }

// Gives getMails something to refer to for a bad table number. It is static because the caller
// receives a reference that must outlive the call.
const QX_MailsOperator::Mails& noMails() {
    static const QX_MailsOperator::Mails empty;
    return empty;
}

}  // namespace

// Fills all five slots before the replies are started, because the handlers and the loops over the
// tables use the entries without a null check.
QX_MailData::QX_MailData() {
    for (kite::RefPtr<QX_MailsOperator>& t : tables_) t = kite::RefPtr<QX_MailsOperator>::adopt(new QX_MailsOperator());
    replies_.start();
}

// ---- Queries

QX_MailsOperator* QX_MailData::getTable(int table) const {
    // Table numbers start at 1 and array slots at 0, so table 3 is slot 2. Numbers outside 1 to 5
    // give null, which callers with an unchecked number must test for.
    return validTable(table) ? tables_[static_cast<size_t>(table - 1)].get() : nullptr;
}

sMailCell* QX_MailData::queryMail(unsigned long long uid) const {
    for (const kite::RefPtr<QX_MailsOperator>& t : tables_)
        if (sMailCell* cell = t->query(uid)) return cell;
    return nullptr;
}

int QX_MailData::queryMailTabel(unsigned long long uid) const {
    // Asks the tables in ascending order, so a uid held by two of them is reported for the lower
    // number.
    for (int table = 1; table <= kTableCount; ++table)
        if (getTable(table)->containsMail(uid)) return table;
    return kmMailsTablePlayer;
}

void QX_MailData::removeMail(unsigned long long uid) {
    // Does not stop at the first hit: a uid held by several tables is removed from each of them,
    // and an earlier pointer from queryMail should not be used afterwards.
    for (kite::RefPtr<QX_MailsOperator>& t : tables_) t->remove(uid);
}

const QX_MailsOperator::Mails& QX_MailData::getMails(int table) const {
    QX_MailsOperator* t = getTable(table);
    return t ? t->getMails() : noMails();
}

int QX_MailData::queryMailUnRead(kmMailsTable table) const {
    QX_MailsOperator* t = getTable(table);
    return t ? t->getUnReadCount() : 0;
}

int QX_MailData::queryMailTotalUnRead() const {
    int total = 0;
    for (const kite::RefPtr<QX_MailsOperator>& t : tables_) total += t->getUnReadCount();
    return total;
}

void QX_MailData::setMailUnRead(kmMailsTable table, int count) {
    if (QX_MailsOperator* t = getTable(table)) t->setUnReadCout(count);
}

bool QX_MailData::isFetched(int table) const { return validTable(table) && fetched_[static_cast<size_t>(table - 1)]; }

// Builds the text in layers: the base text from the description file or the mail itself, then its
// parameters, then the wrapping or filling for its kind, and last the attachments as "name:count;"
// entries.
std::string QX_MailData::queryMailRbfContent(unsigned long long uid) {
    sMailCell* cell = queryMail(uid);
    if (cell == nullptr) return std::string();
    std::string text = cell->templateId != 0
                           ? convertToRbfString(QX_GameInfo::GetConfigValue(kDescriptionFile, cell->templateId, "des"))
                           : cell->text;
    // Only a text holding a placeholder goes through the parameter filler.
    if (text.find("@(") != std::string::npos) text = cell->params.calculateNewRbfStrByOldRbfStr(text);
    // The parameter filler has already run here, so a "@(" inside a sender's name is not taken for
    // one of the mail's own placeholders.
    switch (cell->kind) {
        case 5: text = "[color=ff0000]" + cell->senderName + "[/color][br][color=ffffff]" + text + "[/color]"; break;
        case 7:
            // The flags are compared as a whole byte, not bit by bit. 0x50 fills in the name and
            // both values, 0x10 the name and the second value, and anything else, such as 0x40,
            // the name and the first value.
            if (cell->reportFlags == 0x50)
                text = NSGameHelper::fillTemplateChecked(
                    text, {cell->senderName, static_cast<int>(cell->reportValueA), cell->reportValueB});
            else if (cell->reportFlags == 0x10)
                text = NSGameHelper::fillTemplateChecked(text, {cell->senderName, cell->reportValueB});
            else
                text = NSGameHelper::fillTemplateChecked(text, {cell->senderName, static_cast<int>(cell->reportValueA)});
            break;
        case 8:
            text = NSGameHelper::fillTemplateChecked(
                text, {cell->senderName, QX_ItemMgr::getInstance()->getItemNameByTid(cell->reportValueA)});
            break;
        default: break;
    }
    // Two items with counts 3 and 1 add "first:3;second:1;" straight after the text, with no
    // separator before the first entry.
    for (const auto& item : cell->attachment.items)
        text += QX_ItemMgr::getInstance()->getItemNameByTid(item.first) + ":" + std::to_string(item.second) + ";";
    for (const auto& pet : cell->attachment.pets) {
        QX_PetTemplate* tmpl = QX_PetMgr::getInstance()->getPetTemplateByID(pet.first);
        // A pet without a template still gets an entry, with an empty name: a count of 2 gives
        // ":2;".
        text += std::string(tmpl ? tmpl->getPetName() : "") + ":" + std::to_string(pet.second) + ";";
    }
    return text;
}

// ---- Requests

void QX_MailData::showWaiting() { msg()->showMessage("", kWaitSeconds); }

bool QX_MailData::sendmail_info(int table) {
    QX_MailData* self = getInstance();
    QX_MailsOperator* t = self->getTable(table);
    if (t == nullptr) {
        kite::logAssert(false, "%s", kTableError);
        return false;
    }
    // The first call for a table goes through even with no unread mail. After that a count of 0
    // sends nothing, while a count of 2 sends again.
    if (t->getUnReadCount() <= 0 && self->fetched_[static_cast<size_t>(table - 1)]) return false;
    // The flag is set with the request, not with the reply, so a second call made while the reply
    // is still on its way sends nothing unless there is unread mail.
    self->fetched_[static_cast<size_t>(table - 1)] = true;
    // Takes the front record's uid as the largest one held, so the table has to stay sorted from
    // the largest uid down; sendhist_more relies on the same order at the other end.
    const unsigned long long first = t->getMails().empty() ? 0 : t->getMails().front()->uid;
    const bool sent = QX_Request::send(kMailInfo, [&](QX_MsgBuffer& b) {
        b.writeU8(static_cast<unsigned char>(table));
        b.WriteUINT64(first);
    });
    showWaiting();
    return sent;
}

bool QX_MailData::sendmail_draw_reward(unsigned long long uid) {
    getInstance()->pendingUid_ = uid;
    const bool sent = QX_Request::send(kDrawReward, [&](QX_MsgBuffer& b) { b.WriteUINT64(uid); });
    showWaiting();
    return sent;
}

bool QX_MailData::sendmail_delete(unsigned long long uid) {
    QX_MailData* self = getInstance();
    self->pendingUid_ = uid;
    // The table is looked up while the mail is still held, since the reply handler removes it and
    // the lookup would then fall back to 2.
    const unsigned char table = static_cast<unsigned char>(self->queryMailTabel(uid));
    const bool sent = QX_Request::send(kMailDelete, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(uid);
        b.writeU8(table);
    });
    showWaiting();
    return sent;
}

// The number goes first, then the second text and then the first. The sizes come from the strings,
// so a zero byte inside a text does not shorten it.
bool QX_MailData::sendmail_new(const sNewMail& mail) {
    getInstance();
    const bool sent = QX_Request::send(kNewMail, [&](QX_MsgBuffer& b) {
        b.writeU32(mail.number);
        b.Write(mail.second.data(), static_cast<unsigned int>(mail.second.size()));
        b.Write(mail.first.data(), static_cast<unsigned int>(mail.first.size()));
    });
    showWaiting();
    return sent;
}

bool QX_MailData::sendmail_agree_friend(unsigned long long uid) {
    getInstance()->pendingUid_ = uid;
    const bool sent = QX_Request::send(kAgreeFriend, [&](QX_MsgBuffer& b) { b.WriteUINT64(uid); });
    showWaiting();
    return sent;
}

bool QX_MailData::sendmail_unread_num() {
    getInstance();
    return QX_Request::send(kMailUnread);
}

bool QX_MailData::sendhist_get_list(unsigned char table) {
    QX_MailData* self = getInstance();
    QX_MailsOperator* t = self->getTable(table);
    if (t == nullptr) {
        kite::logAssert(false, "%s", kTableError);
        return false;
    }
    // Shares its fetched flags with sendmail_info: a table asked for through either sender counts
    // as fetched for both.
    if (t->getUnReadCount() <= 0 && self->fetched_[static_cast<size_t>(table - 1)]) return false;
    self->fetched_[static_cast<size_t>(table - 1)] = true;
    const bool sent = QX_Request::send(kHistList, [table](QX_MsgBuffer& b) { b.writeU8(table); });
    showWaiting();
    return sent;
}

bool QX_MailData::sendhist_more(int table) {
    QX_MailsOperator* t = getInstance()->getTable(table);
    if (t == nullptr) {
        kite::logAssert(false, "%s", kTableError);
        return false;
    }
    // Without a held record there is no uid to continue from, so an empty table has to be filled
    // through sendhist_get_list first.
    if (t->getMails().empty()) return false;
    const unsigned long long last = t->getMails().back()->uid;
    const bool sent = QX_Request::send(kHistMore, [&](QX_MsgBuffer& b) {
        // The uid comes before the table here, the reverse of the 11401 request; the order belongs
        // to the message and cannot be made uniform.
        b.WriteUINT64(last);
        b.writeU8(static_cast<unsigned char>(table));
    });
    showWaiting();
    return sent;
}

bool QX_MailData::sendhist_replay(unsigned char table, unsigned long long uid) {
    QX_MailData* self = getInstance();
    // The pending uid finds the mail when the reply arrives and is cleared then. The replay uid
    // and table stay set, because they are handed on to the battle scene.
    self->pendingUid_ = uid;
    self->replayUid_ = uid;
    self->replayTable_ = table;
    const bool sent = QX_Request::send(kHistReplay, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(uid);
        b.writeU8(table);
    });
    showWaiting();
    return sent;
}

// ---- Replies

void QX_MailData::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    // Clearing comes before the dispatch so that a message shown by the handler stays up. The
    // unread reply is left out because its request raises no waiting box, and clearing would take
    // away someone else's.
    if (id != kMailUnreadReplyId) closeBoxes();
    switch (id) {
        case kMailInfo.replyId: recvmail_info(b); break;
        case kDrawReward.replyId: recvmail_draw_reward(b); break;
        case kMailDelete.replyId: recvmail_delete(b); break;
        case kNewMail.replyId: recvmail_new(b); break;
        case kMailUnreadReplyId: recvmail_unread_num(b); break;
        case kHistList.replyId: recvhist_get_list(b); break;
        case kHistMore.replyId: recvhist_more(b); break;
        case kHistReplay.replyId: recvhist_replay(b); break;
        case kHistUnread: recvhist_unreadNum(b); break;
        case kFriendRemoveRequest: recvfriend_remove_request(b); break;
        default: break;
    }
}

// Handlers must return when this is false. After true the number is 1 to 5, which is why they use
// getTable's result without a null check.
bool QX_MailData::readTable(QX_MsgBuffer* b, unsigned char& table) {
    if (!b->readU8(&table)) {
        QX_LOG("QX_MailData: a reply without its table");
        return false;
    }
    if (!validTable(table)) {
        kite::logAssert(false, "%s", kTableError);
        return false;
    }
    return true;
}

void QX_MailData::readUnreadCounts(QX_MsgBuffer* b) {
    unsigned short k = 0;
    if (!b->readU16(&k)) {
        QX_LOG("QX_MailData: the unread counts are cut");
        return;
    }
    // With k = 3 tables 1 to 3 are set and 4 and 5 keep their counts. With k = 7 five counts are
    // taken and the last two bytes stay unread in the buffer.
    for (unsigned int i = 0; i < k && i < static_cast<unsigned int>(kTableCount); ++i) {
        unsigned char count = 0;
        if (!b->readU8(&count)) {
            QX_LOG("QX_MailData: the unread counts are cut after %u", i);
            return;
        }
        tables_[i]->setUnReadCout(count);
    }
}

void QX_MailData::removePending() { removeMail(pendingUid_); }

void QX_MailData::recvmail_info(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    if (result == 2) {
        msg()->showMessage("类型错误");
        return;
    }
    if (result == 3) {
        msg()->showMessage("没有最新的邮件");
        return;
    }
    if (result != 1) return;
    unsigned char table = 0, reset = 0;
    if (!readTable(b, table)) return;
    if (!b->readU8(&reset)) return;
    QX_MailsOperator* t = getTable(table);
    // The old records go before the new ones are read in. The unread counts lie behind the records
    // in the buffer, so insert has to consume its part first.
    if (reset == 1) t->removeAll();
    t->insert(b);
    readUnreadCounts(b);
}

void QX_MailData::recvmail_draw_reward(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b->readU8(&result) && result == 2) msg()->showMessage("领取失败-该邮件不存在、或者已被领过了");
    removePending();
}

void QX_MailData::recvmail_delete(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b->readU8(&result)) {
        switch (result) {
            case 1: msg()->showMessage("删除成功"); break;
            case 2: msg()->showMessage("删除失败-该邮件不存在"); break;
            case 3: msg()->showMessage("删除失败-该邮件不能删除"); break;
            default: break;
        }
    }
    removePending();
}

void QX_MailData::recvmail_new(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b->readU8(&result)) {
        // The result code is the key of the message text; a code without a text shows nothing.
        const std::string text = QX_GameInfo::GetDescription(kSendResultFile, result);
        if (!text.empty()) msg()->showMessage(text.c_str());
    }
    removePending();
}

void QX_MailData::recvmail_unread_num(QX_MsgBuffer* b) { readUnreadCounts(b); }

void QX_MailData::recvhist_get_list(QX_MsgBuffer* b) {
    unsigned char table = 0, reset = 0;
    if (!readTable(b, table) || !b->readU8(&reset)) return;
    QX_MailsOperator* t = getTable(table);
    if (reset != 0) t->removeAll();
    t->insertHist(b);
    // The count behind the records is read and dropped: after a list reply the table has no unread
    // reports, whereas recvhist_more stores the count it receives.
    unsigned short ignored = 0;
    b->readU16(&ignored);
    t->setUnReadCout(0);
}

void QX_MailData::recvhist_more(QX_MsgBuffer* b) {
    unsigned char table = 0;
    if (!readTable(b, table)) return;
    QX_MailsOperator* t = getTable(table);
    t->insertHist(b);
    unsigned short unread = 0;
    if (b->readU16(&unread)) t->setUnReadCout(unread);
}

void QX_MailData::recvhist_unreadNum(QX_MsgBuffer* b) {
    unsigned char table = 0;
    unsigned short unread = 0;
    if (!readTable(b, table) || !b->readU16(&unread)) return;
    getTable(table)->setUnReadCout(unread);
}

void QX_MailData::recvfriend_remove_request(QX_MsgBuffer*) {
    msg()->showMessage("拒绝成功");
    removePending();
}

void QX_MailData::recvhist_replay(QX_MsgBuffer* b) {
    const unsigned long long pending = pendingUid_;
    // Cleared before anything is read, so every early return below also leaves no pending uid; the
    // lookup uses the copy.
    pendingUid_ = 0;
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    if (result != 1) {
        msg()->showMessage("该战报已过期, 需要刷新页面");
        return;
    }
    unsigned short flag = 0;
    // A flag of 0 means that no fight record is to be read.
    if (!b->readU16(&flag) || flag == 0) return;
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> record(reader.recvfight_request(b));
    if (!record) return;
    record->setFightType(kReplayFightType);
    const std::string own = QX_RoleData::getInstance()->getName();
    std::string first, second;
    unsigned char kind = 0;
    if (const sMailCell* cell = queryMail(pending)) {
        // Bit 0x80 decides whose name comes first: flags 0x90 put the player first, 0x50 the
        // sender.
        const bool playerFirst = (cell->reportFlags & 0x80) != 0;
        first = playerFirst ? own : cell->senderName;
        second = playerFirst ? cell->senderName : own;
    } else {
        NSGameFunction::CCFunctionInterface* function = nullptr;
        // No table holds the uid, so the names come from the rule fight's history. The function,
        // its type, its info and the history entry can each be absent, and the replay is then
        // dropped.
        if (!QX_FunctionMgr::getInstance()->queryFunctionByType(QX_RuleFightReplay::kFunctionType, &function)) return;
        QX_RuleFightReplay* rule = dynamic_cast<QX_RuleFightReplay*>(function);
        RuleFightInfo* info = rule ? rule->getRuleInfo() : nullptr;
        Hist* hist = info ? info->queryRuleFighterByUID(rule->getFightReplayUID()) : nullptr;
        if (hist == nullptr) return;
        first = hist->getName();
        second = own;
        // Replaces the values noted by the sender, so the scene gets the history's own uid and the
        // rule fight's table.
        replayUid_ = hist->getHistUID();
        replayTable_ = kmMailsTableRuleFight;
        kind = 5;
    }
    kite::Scene* battle = replayScene(record.get(), first.c_str(), second.c_str(), replayUid_, replayTable_, kind);
    kite::Director* director = kite::Director::getInstance();
    // Nothing is pushed when the hook gives no scene or when no scene is running.
    if (battle == nullptr || director->runningScene() == nullptr) return;
    if (kite::SlideInRightTransition* slide = kite::SlideInRightTransition::create(kSlideSeconds, battle))
        director->pushScene(slide);
}

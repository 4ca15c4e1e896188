/*
 * Decodes batches of mails and reports from a message buffer into one table in descending uid
 * order. insert and insertHist append the records they can read, then mergeFrom sorts that tail,
 * merges it into the front, drops duplicate uids and rebuilds the lookups. Three containers share
 * the state: mails_ owns the records, uids_ mirrors their order for binary search, and byUid_
 * holds plain pointers to them. A change to mails_ must therefore reach the other two, or query
 * returns wrong or freed records.
 */
#include "QX_MailsOperator.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "QX_FriendWireReader.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"

namespace {

bool byUid(const std::unique_ptr<sMailCell>& a, const std::unique_ptr<sMailCell>& b) {
    return QX_MailsOperator::lowerByTime(*a, *b);
}

// Adds a count to the map, saturating: a template id twice in one list keeps both counts.
void addCount(std::map<unsigned short, unsigned int>& map, unsigned short id, unsigned int count) {
    unsigned int& held = map[id];
    // The test subtracts because the sum itself could wrap: with held 4294967290 and count 10, 10
    // > 5 holds and the result stays at 4294967295.
    held = count > std::numeric_limits<unsigned int>::max() - held ? std::numeric_limits<unsigned int>::max()
                                                                   : held + count;
}

bool readCounts(QX_FriendWireReader& r, std::map<unsigned short, unsigned int>& map) {
    unsigned short n = 0;
    if (!r.u16(n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short id = 0;
        unsigned int count = 0;
        if (!r.u16(id) || !r.u32(count)) return false;
        addCount(map, id, count);
    }
    return true;
}

}  // namespace

bool QX_MailsOperator::readMail(QX_MsgBuffer* b, sMailCell& cell) {
    QX_FriendWireReader r(b);
    unsigned char kind = 0;
    if (!r.u64(cell.uid) || !r.u8(kind) || !r.u32(cell.senderRoleId) || !r.str(cell.senderName) || !r.str(cell.text) ||
        !r.u32(cell.time) || !r.u16(cell.templateId))
        return false;
    cell.kind = kind;
    // The count is read ahead and the position put back, so parseParamList starts at the count
    // again; a result that differs from the count makes the mail fail as cut.
    const unsigned int at = b->getReadPos();
    unsigned short count = 0;
    if (!b->readU16(&count)) return false;
    b->setReadPos(at);
    if (cell.params.parseParamList(b) != count) return false;
    unsigned short flag = 0;
    if (!r.u16(flag)) return false;
    // A zero flag ends the mail here: no item or pet counts follow it.
    if (flag == 0) return true;
    return readCounts(r, cell.attachment.items) && readCounts(r, cell.attachment.pets);
}

bool QX_MailsOperator::readHist(QX_MsgBuffer* b, sMailCell& cell) {
    QX_FriendWireReader r(b);
    if (!r.u64(cell.uid) || !r.u8(cell.reportFlags) || !r.str(cell.senderName) || !r.u32(cell.senderRoleId) ||
        !r.u32(cell.time) || !r.u16(cell.reportValueA) || !r.u32(cell.reportValueB))
        return false;
    // Bit 0x10 picks the kind: flags 0x13 give 7, flags 0x03 give 8.
    cell.kind = (cell.reportFlags & 0x10) != 0 ? 7 : 8;
    cell.templateId = cell.reportFlags;
    return true;
}

int QX_MailsOperator::insert(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (b == nullptr || !b->readU16(&n)) {
        QX_LOG("QX_MailsOperator: a mail batch without its count");
        return 0;
    }
    // Records below this index are already sorted and unique; mergeFrom needs this border between
    // old and new.
    const size_t from = mails_.size();
    for (unsigned int i = 0; i < n; ++i) {
        std::unique_ptr<sMailCell> cell(new sMailCell());
        if (!readMail(b, *cell)) {
            QX_LOG("QX_MailsOperator: mail %u of %u is cut, the batch ends", i, n);
            break;
        }
        mails_.push_back(std::move(cell));
    }
    // Taken before the merge, so a record that replaces a held uid, or is replaced by a later one
    // of its batch, still counts.
    const int kept = static_cast<int>(mails_.size() - from);
    mergeFrom(from, true);
    return kept;
}

int QX_MailsOperator::insertHist(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (b == nullptr || !b->readU16(&n)) {
        QX_LOG("QX_MailsOperator: a report batch without its count");
        return 0;
    }
    const size_t from = mails_.size();
    for (unsigned int i = 0; i < n; ++i) {
        std::unique_ptr<sMailCell> cell(new sMailCell());
        if (!readHist(b, *cell)) {
            QX_LOG("QX_MailsOperator: report %u of %u is cut, the batch ends", i, n);
            break;
        }
        mails_.push_back(std::move(cell));
    }
    const int kept = static_cast<int>(mails_.size() - from);
    mergeFrom(from, false);
    return kept;
}

void QX_MailsOperator::indexUids() {
    uids_.resize(mails_.size());
    byUid_.clear();
    byUid_.reserve(mails_.size());
    for (size_t i = 0; i < mails_.size(); ++i) {
        uids_[i] = mails_[i]->uid;
        // The pointer is to the heap cell, not the vector slot, so it survives moves of the
        // unique_ptr inside mails_ but not the erasure of the record.
        byUid_.emplace(uids_[i], mails_[i].get());
    }
}

void QX_MailsOperator::mergeFrom(size_t from, bool logDuplicates) {
    if (from >= mails_.size()) return;
    // Stable: of equal uids the one read last stays last.
    std::stable_sort(mails_.begin() + static_cast<std::ptrdiff_t>(from), mails_.end(), byUid);
    // The merge is stable too: of equal uids the old record lands before the new one, which lets
    // the loop below keep the last.
    std::inplace_merge(mails_.begin(), mails_.begin() + static_cast<std::ptrdiff_t>(from), mails_.end(), byUid);
    size_t out = 0;
    for (size_t i = 0; i < mails_.size(); ++i) {
        // With uids 9, 7 (old), 7 (new), 4 the old 7 is skipped, the new 7 moves to slot 1, 4
        // moves to slot 2, and the resize leaves three records.
        if (i + 1 < mails_.size() && mails_[i + 1]->uid == mails_[i]->uid) {
            if (logDuplicates) kite::logAssert(false, "同UID的邮件已经存在了!!!");
            continue;  // the later record replaces this one
        }
        if (out != i) mails_[out] = std::move(mails_[i]);
        ++out;
    }
    mails_.resize(out);
    indexUids();
}

sMailCell* QX_MailsOperator::query(unsigned long long uid, int* index) const {
    if (index == nullptr) {
        auto found = byUid_.find(uid);
        return found == byUid_.end() ? nullptr : found->second;
    }
    // uids_ descends, so the search needs std::greater; it stops at the first uid not above the
    // wanted one, which may be a different uid.
    auto it = std::lower_bound(uids_.begin(), uids_.end(), uid, std::greater<unsigned long long>());
    if (it == uids_.end() || *it != uid) {
        *index = -1;
        return nullptr;
    }
    const size_t at = static_cast<size_t>(it - uids_.begin());
    *index = static_cast<int>(at);
    return mails_[at].get();
}

void QX_MailsOperator::remove(unsigned long long uid) {
    int index = -1;
    if (query(uid, &index) == nullptr) return;
    byUid_.erase(uid);
    // The index found in uids_ fits mails_ as well, because both vectors hold the same order;
    // erasing from both keeps them parallel.
    mails_.erase(mails_.begin() + index);
    uids_.erase(uids_.begin() + index);
}

void QX_MailsOperator::sort() {
    // Restores order and lookups after a uid was changed through a pointer from query; unlike
    // mergeFrom it does not drop duplicates.
    std::stable_sort(mails_.begin(), mails_.end(), byUid);
    indexUids();
}

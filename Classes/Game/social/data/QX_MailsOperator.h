// One mail table: its records, largest uid first (compared unsigned), each
// uid at most once, and its unread count.
//
// insert() reads a batch of mails (u16 n, n mails), insertHist() a batch of
// battle reports; a record read with a uid already held replaces the old one
// (a mail logs it). A record cut short ends its batch and is not kept.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "kite/base/Object.h"
#include "sMailCell.h"

class QX_MsgBuffer;

class QX_MailsOperator : public kite::Object {
public:
    typedef std::vector<std::unique_ptr<sMailCell>> Mails;

    // Largest uid first; uids are unique in a table, so a strict order.
    static bool lowerByTime(const sMailCell& a, const sMailCell& b) { return a.uid > b.uid; }

    // The number of records kept.
    int insert(QX_MsgBuffer* b);
    int insertHist(QX_MsgBuffer* b);

    // The record and its index (-1 and null when absent).
    sMailCell* query(unsigned long long uid, int* index = nullptr) const;
    bool containsMail(unsigned long long uid) const { return query(uid) != nullptr; }
    void remove(unsigned long long uid);
    void removeAll() {
        mails_.clear();
        uids_.clear();
        byUid_.clear();
    }
    void sort();

    const Mails& getMails() const { return mails_; }
    int getUnReadCount() const { return unread_; }
    void setUnReadCout(int count) { unread_ = count; }

    // Reads one mail or report into a cleared cell; false when it is cut.
    static bool readMail(QX_MsgBuffer* b, sMailCell& cell);
    static bool readHist(QX_MsgBuffer* b, sMailCell& cell);

private:
    // Sorts the records appended from `from` on, merges them into the sorted
    // front and keeps the last one read of each uid.
    void mergeFrom(size_t from, bool logDuplicates);

    // Rebuilds uids_ and byUid_ from the records.
    void indexUids();

    Mails mails_;
    // The records' uids in the same order: lookups search these, not the records.
    std::vector<unsigned long long> uids_;
    std::unordered_map<unsigned long long, sMailCell*> byUid_;
    int unread_ = 0;
};

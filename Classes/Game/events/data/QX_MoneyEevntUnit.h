// One claimable or exchangeable row of an activity: its counters, the
// currencies it gives, its items and pets (one list, items first; a pet has
// count -1) and what one exchange costs (QX_EventReward entries).
#pragma once

#include <string>
#include <vector>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "p_item_view.h"

class QX_MoneyEevntUnit : public kite::Object {
public:
    QX_MoneyEevntUnit() : costs_(kite::ObjectArray::create()) {}

    virtual unsigned short getDrawID() const { return drawId_; }
    virtual void setDrawID(unsigned short id) { drawId_ = id; }
    // Negative: unlimited.
    virtual short getMaxDrawTimes() const { return maxDrawTimes_; }
    virtual void setMaxDrawTimes(short times) { maxDrawTimes_ = times; }
    virtual unsigned short getCanDrawTimes() const { return canDrawTimes_; }
    virtual void setCanDrawTimes(unsigned short times) { canDrawTimes_ = times; }
    virtual unsigned short getAlreadyDrawTimes() const { return alreadyDrawTimes_; }
    virtual void setAlreadyDrawTimes(unsigned short times) { alreadyDrawTimes_ = times; }
    virtual unsigned int getCoin() const { return coin_; }
    virtual void setCoin(unsigned int v) { coin_ = v; }
    virtual unsigned int getRoleExp() const { return roleExp_; }
    virtual void setRoleExp(unsigned int v) { roleExp_ = v; }
    virtual unsigned int getPetExp() const { return petExp_; }
    virtual void setPetExp(unsigned int v) { petExp_ = v; }
    virtual unsigned int getGold() const { return gold_; }
    virtual void setGold(unsigned int v) { gold_ = v; }
    virtual unsigned int getReputation() const { return reputation_; }
    virtual void setReputation(unsigned int v) { reputation_ = v; }

    const std::string& getText() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Each a QX_EventReward.
    kite::ObjectArray* getCostList() const { return costs_.get(); }

    // Items and pets: first = level, second = rank, count -1 for a pet (and
    // only -1: an item may have count 0).
    const std::vector<p_item_view>& getItemList() const { return items_; }
    // Replaces the list.
    void setIemList(std::vector<p_item_view> items) { items_ = std::move(items); }
    static bool isPet(const p_item_view& view) { return view.count == -1; }

private:
    std::string text_;
    kite::RefPtr<kite::ObjectArray> costs_;
    unsigned short drawId_ = 0;
    short maxDrawTimes_ = 0;
    unsigned short canDrawTimes_ = 0;
    unsigned short alreadyDrawTimes_ = 0;
    unsigned int coin_ = 0;
    unsigned int roleExp_ = 0;
    unsigned int petExp_ = 0;
    unsigned int gold_ = 0;
    unsigned int reputation_ = 0;
    std::vector<p_item_view> items_;
};

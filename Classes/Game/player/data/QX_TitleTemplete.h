// One title of the title table (config/arena_level.xml).
#pragma once

#include <string>

#include "kite/base/Object.h"

// Plain value holder that QX_TitleMgr fills attribute by attribute; an attribute missing from the
// file leaves its field at 0 or empty.
class QX_TitleTemplete : public kite::Object {
public:
    virtual int getLeveLNeed() const { return levelNeed_; }
    virtual void setLeveLNeed(int v) { levelNeed_ = v; }
    virtual int getRankNeed() const { return rankNeed_; }
    virtual void setRankNeed(int v) { rankNeed_ = v; }
    virtual unsigned char getTitleID() const { return titleId_; }
    virtual void setTitleID(unsigned char v) { titleId_ = v; }

    // The text getters return pointers into the object's own strings, so a pointer is good only
    // until that text is set again or the title is destroyed.
    const char* getTitleName() const { return name_.c_str(); }
    // The text setters turn null into an empty string, since assigning null to std::string is
    // undefined.
    void setTitleName(const char* v) { name_ = v ? v : ""; }
    const char* getMFaceFrame() const { return mFace_.c_str(); }
    void setMFaceFrame(const char* v) { mFace_ = v ? v : ""; }
    const char* getMCardFrame() const { return mCard_.c_str(); }
    void setMCardFrame(const char* v) { mCard_ = v ? v : ""; }
    const char* getFFaceFrame() const { return fFace_.c_str(); }
    void setFFaceFrame(const char* v) { fFace_ = v ? v : ""; }
    const char* getFCardFrame() const { return fCard_.c_str(); }
    void setFCardFrame(const char* v) { fCard_ = v ? v : ""; }

private:
    int levelNeed_ = 0;
    int rankNeed_ = 0;
    unsigned char titleId_ = 0;
    std::string name_, mFace_, mCard_, fFace_, fCard_;
};

// The title table (config/arena_level.xml), read on first use: title id to
// title; the first element of an id wins.
#pragma once

#include <map>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_TitleTemplete;

class QX_TitleMgr : public kite::Singleton<QX_TitleMgr> {
public:
    // Deletes the manager; the next use reads the file again.
    static void purgeData() { destroyInstance(); }

    // The title, or null after a log line.
    QX_TitleTemplete* getTitleByID(unsigned char id) const;
    size_t size() const { return titles_.size(); }

private:
    friend class kite::Singleton<QX_TitleMgr>;
    QX_TitleMgr();
    ~QX_TitleMgr();
    void read();

    std::map<unsigned char, kite::RefPtr<QX_TitleTemplete>> titles_;
};

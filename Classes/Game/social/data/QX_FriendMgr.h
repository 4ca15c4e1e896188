// Folder social/data: friends, chat, mail and notices: data and managers.
//
// The friend manager: the incoming friend requests and the friend list.
// Nothing reads the friend replies yet; both lists hold what was put in.
#pragma once

#include <vector>

#include "QX_DataFriend.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_FriendMgr : public kite::Object, public kite::Singleton<QX_FriendMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }

    const std::vector<kite::RefPtr<QX_DataFriend>>& getRequestList() const { return requests_; }
    const std::vector<kite::RefPtr<QX_DataFriend>>& getFriendList() const { return friends_; }
    void addRequest(QX_DataFriend* request);
    void addFriend(QX_DataFriend* data);

    // A friend list (1: the friends) (11701 {u8 list}); each sender makes the
    // singleton first, so its reply handlers are registered when replies come.
    static bool sendfriend_get_list(unsigned char list);
    // 11711 with no payload.
    static bool sendfriend_add_list();
    static constexpr QX_RequestIds kFriendList{11701, 11702};
    static constexpr QX_RequestIds kAddList{11711, 11712};

private:
    friend class kite::Singleton<QX_FriendMgr>;
    QX_FriendMgr() = default;
    std::vector<kite::RefPtr<QX_DataFriend>> requests_;
    std::vector<kite::RefPtr<QX_DataFriend>> friends_;

public:
    // The second list (the enemies), read by the arena's rows; the seam fills it.
    const std::vector<kite::RefPtr<QX_DataFriend>>& getEnemyList() const { return enemyList; }
    void addEnemy(QX_DataFriend* data);

private:
    std::vector<kite::RefPtr<QX_DataFriend>> enemyList;
};

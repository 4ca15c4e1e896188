// The login state shared by the login pages: the game servers of the account
// server's list, the two most recently used server ids (the file "serverlist"
// in the writable directory), the selected server, and what the HTTP login gave
// that the game-server login sends on.
//
// The recent-server file holds raw 32-bit words in host byte order: a count
// (0 to 2) and that many server ids, most recent first. A count out of range,
// or a file shorter than its count, reads as an empty list.
//
// The plain-text list readers and the history readers of the list are not
// built: nothing uses them.
#pragma once

#include <cstdint>
#include <json/json.h>
#include <string>
#include <vector>

#include "QX_ServerRecord.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ServerList : public kite::Object, public kite::Singleton<QX_ServerList> {
public:
    static const char* const kRecentFile;  // "serverlist"

    // The selected server id every other part uses (16 bits: higher ids keep their low 16 bits).
    static unsigned short m_nSelectServerid;

    virtual bool getisCreateRole() { return m_bCreateRole; }
    virtual void setisCreateRole(bool v) { m_bCreateRole = v; }
    virtual bool getIsSelectParnter() { return m_bSelectPartner; }
    virtual void setIsSelectParnter(bool v) { m_bSelectPartner = v; }
    virtual unsigned int getSelectServerId() { return m_nSelectServerId; }
    virtual void setSelectServerId(unsigned int v) { m_nSelectServerId = v; }
    virtual bool getIsGuest() { return m_bGuest; }
    virtual void setIsGuest(bool v) { m_bGuest = v; }
    virtual unsigned char getIsShowCode() { return m_nShowCode; }
    virtual void setIsShowCode(unsigned char v) { m_nShowCode = v; }

    // Reads a server-list or login reply object: drops the old records and recent
    // ids, logs the history, loads the recent file, parses `server_list`; on
    // success stores the ticket, runs setSelectInfo() and gives true. A list that
    // does not parse leaves no records and the selection as it was.
    bool initList(const Json::Value& reply);

    const QX_ServerRecord* getServerListByIndex(int index) const;
    const QX_ServerRecord* getServerListByID(int id) const;
    // The recent id at a position; -1 past the recent count.
    int getLatestServerIDByIndex(int index) const;
    int getServerCount() const { return static_cast<int>(m_servers.size()); }
    int getRecentCount() const { return m_nRecentCount; }

    void addRecentlyServerId(unsigned int id);
    void saveRecentlyServerList();
    void loadRecentlyServerList();
    void setSelectInfo();

    static int getNowServerID();
    // The selected server's name; " " when it is not in the list.
    std::string getNowServerName() const;

    const std::string& getInviteCode() const { return m_strInviteCode; }
    void setInviteCode(const std::string& code) { m_strInviteCode = code; }

    // Read directly by the login pages and the game-server login.
    std::string m_strLoginTicket;
    std::string m_strSelectIp;
    int m_nSelectPort = 0;
    std::string m_strAccount;    // the HTTP login's account (the SDK uid after an SDK login)
    std::string m_strPassword;   // the value P of the login key (a guest's issued password)
    uint32_t m_nValidTime = 0;
    std::string m_strAccountID;  // `accid` in decimal

    QX_ServerList();
    bool init() { return true; }

private:
    std::vector<QX_ServerRecord> m_servers;
    int m_nRecentIds[2] = {-1, -1};
    int m_nRecentCount = 0;
    std::string m_strInviteCode;
    bool m_bGuest = false;
    unsigned char m_nShowCode = 0;
    unsigned int m_nSelectServerId = 0xFFFFFFFFu;
    bool m_bCreateRole = false;
    bool m_bSelectPartner = false;
    // What the recent-server file holds, as this list last read or wrote it.
    std::vector<int32_t> m_fileWords;
    bool m_bFileKnown = false;
};

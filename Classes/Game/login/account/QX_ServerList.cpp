#include "QX_ServerList.h"

#include <cstdint>
#include <cstring>

#include "QX_AccountReplies.h"
#include "QX_Log.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

const char* const QX_ServerList::kRecentFile = "serverlist";
unsigned short QX_ServerList::m_nSelectServerid = 0;

namespace {
std::string recentPath() { return kite::FileSystem::getInstance()->writablePath() + QX_ServerList::kRecentFile; }
}  // namespace

QX_ServerList::QX_ServerList() {
    // The selected id outlives the list (a new session keeps it); only the reset
    // between test cases clears it, after the list's own reset hook has run.
    kite::Singletons::registerReset("QX_ServerList.selected", [] { QX_ServerList::m_nSelectServerid = 0; });
}

bool QX_ServerList::initList(const Json::Value& reply) {
    m_servers.clear();
    m_nRecentCount = 0;
    m_nRecentIds[0] = m_nRecentIds[1] = -1;
    QX_LOG("server %s", QX_AccountReplies::readText(reply, "login_history").c_str());
    loadRecentlyServerList();
    // The text is parsed where the reply holds it.
    const char* text = "";
    const char* textEnd = text;
    static const char kKey[] = "server_list";
    const Json::Value* servers = reply.isObject() ? reply.find(kKey, kKey + sizeof kKey - 1) : nullptr;
    if (!servers || !servers->isString() || !servers->getString(&text, &textEnd)) text = textEnd = "";
    std::vector<QX_ServerRecord> records;
    if (!QX_AccountReplies::parseServerList(text, static_cast<size_t>(textEnd - text), records)) return false;
    m_servers.swap(records);
    m_strLoginTicket = QX_AccountReplies::readText(reply, "login_ticket");
    setSelectInfo();
    return true;
}

const QX_ServerRecord* QX_ServerList::getServerListByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_servers.size())) return nullptr;
    return &m_servers[static_cast<size_t>(index)];
}

const QX_ServerRecord* QX_ServerList::getServerListByID(int id) const {
    for (const QX_ServerRecord& r : m_servers)
        if (r.id == id) return &r;
    return nullptr;
}

int QX_ServerList::getLatestServerIDByIndex(int index) const {
    if (index < 0 || index >= m_nRecentCount) return -1;
    return m_nRecentIds[index];
}

void QX_ServerList::addRecentlyServerId(unsigned int id) {
    int value = static_cast<int>(id);
    if (m_nRecentCount == 0) {
        m_nRecentIds[0] = value;
        m_nRecentCount = 1;
    } else if (value != m_nRecentIds[0]) {
        m_nRecentIds[1] = m_nRecentIds[0];
        m_nRecentIds[0] = value;
        m_nRecentCount = 2;
    }
}

void QX_ServerList::saveRecentlyServerList() {
    std::vector<int32_t> words = {static_cast<int32_t>(m_nRecentCount)};
    for (int i = 0; i < m_nRecentCount; ++i) words.push_back(m_nRecentIds[i]);
    // Unchanged since this list read or wrote the file: nothing to write.
    if (m_bFileKnown && words == m_fileWords && kite::FileSystem::isRegularFile(recentPath())) return;
    if (!kite::FileSystem::writeFile(recentPath(), words.data(), words.size() * sizeof(int32_t))) {
        QX_LOG("read recently server list failed");
        m_bFileKnown = false;
        return;
    }
    m_fileWords = words;
    m_bFileKnown = true;
}

void QX_ServerList::loadRecentlyServerList() {
    m_nRecentCount = 0;
    m_nRecentIds[0] = m_nRecentIds[1] = -1;
    m_bFileKnown = false;
    std::vector<unsigned char> data;
    if (!kite::FileSystem::readFile(recentPath(), data) || data.size() < sizeof(int32_t)) return;
    int32_t count = 0;
    std::memcpy(&count, data.data(), sizeof count);
    if (count < 0 || count > 2) return;
    if (data.size() < sizeof(int32_t) * static_cast<size_t>(1 + count)) {
        QX_LOG("recent server list is shorter than its count: read as empty");
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        std::memcpy(&m_nRecentIds[i], data.data() + sizeof(int32_t) * static_cast<size_t>(1 + i), sizeof(int32_t));
    m_nRecentCount = count;
    if (data.size() == sizeof(int32_t) * static_cast<size_t>(1 + count)) {
        m_fileWords.assign(1, count);
        for (int32_t i = 0; i < count; ++i) m_fileWords.push_back(m_nRecentIds[i]);
        m_bFileKnown = true;
    }
}

void QX_ServerList::setSelectInfo() {
    int candidate = -1;
    if (m_nRecentCount != 0) {
        candidate = m_nRecentIds[0];
    } else {
        for (const QX_ServerRecord& r : m_servers)
            if (r.id > candidate) candidate = r.id;
    }
    const QX_ServerRecord* record = getServerListByID(candidate);
    if (!record) {
        if (m_servers.empty()) return;
        record = &m_servers[0];
        m_nRecentCount = 0;
    }
    setSelectServerId(static_cast<unsigned int>(record->id));
    m_nSelectServerid = static_cast<unsigned short>(record->id);
    m_strSelectIp = record->ip;
    m_nSelectPort = record->port;
    addRecentlyServerId(static_cast<unsigned int>(record->id));
    saveRecentlyServerList();
}

int QX_ServerList::getNowServerID() { return m_nSelectServerid; }

std::string QX_ServerList::getNowServerName() const {
    const QX_ServerRecord* r = getServerListByID(m_nSelectServerid);
    return r ? r->name : std::string(" ");
}

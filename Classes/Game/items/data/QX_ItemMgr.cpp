#include "QX_ItemMgr.h"

#include <cstdlib>

#include "QX_ItemData.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_Request.h"
#include "QX_UseItemRule.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singletons.h"
#include "kite/base/StringObject.h"

QX_ItemMgr::QX_ItemMgr() = default;
QX_ItemMgr::~QX_ItemMgr() = default;

QX_ItemTemplate* QX_ItemMgr::getItemTemplateByID(unsigned short id) const {
    auto it = templates_.find(id);
    return it == templates_.end() ? nullptr : it->second.get();
}

QX_ItemData* QX_ItemMgr::getItemDataByUID(unsigned long long uid) const {
    for (const auto& item : bag_)
        if (item->getItemUID() == uid) return item.get();
    return nullptr;
}

QX_ItemData* QX_ItemMgr::getEquipByUID(unsigned long long uid) const {
    for (const auto& item : equipment_)
        if (item->getItemUID() == uid) return item.get();
    QX_LOG("UID:%llu equip instance not exist.", uid);
    return nullptr;
}

void QX_ItemMgr::addItemTemplate(QX_ItemTemplate* tmpl) {
    if (tmpl) templates_.emplace(tmpl->getItemID(), tmpl);
}

void QX_ItemMgr::addItemData(QX_ItemData* item, bool equipment) {
    if (item == nullptr) return;
    bag_.emplace_back(item);
    if (equipment) equipment_.emplace_back(item);
}

void QX_ItemMgr::addPieceData(QX_ItemData* piece) {
    if (piece) pieces_.emplace_back(piece);
}

void QX_ItemMgr::initUseItemLastTimes() {
    ++useResets_;
    useLastTimes_.clear();
    QX_XmlFile* file = QX_XmlFile::create(kItemPointFile);
    if (file == nullptr) {
        QX_LOG("QX_ItemMgr: %s cannot be read; no daily use limits", kItemPointFile);
        return;
    }
    kite::RefPtr<QX_XmlFile> hold(file);
    for (const char* path : {"data|time", "data|times"}) {
        kite::RefPtr<kite::ObjectArray> nodes = kite::ObjectArray::create();
        if (!file->queryNodesByName(path, nodes.get())) continue;
        for (unsigned int i = 0; i < nodes->count(); ++i) {
            QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(i));
            if (node == nullptr || !node->isElement()) continue;
            kite::StringObject* id = node->queryAttributeByName("id");
            kite::StringObject* times = node->queryAttributeByName("times");
            if (id == nullptr || times == nullptr || id->cString()[0] == 0) continue;
            const long value = std::strtol(times->cString(), nullptr, 10);
            useLastTimes_[static_cast<unsigned short>(std::strtol(id->cString(), nullptr, 10))] =
                value < 0 ? 0 : static_cast<int>(value > 1000000 ? 1000000 : value);
        }
    }
}

int QX_ItemMgr::getUseItemLastTimes(unsigned short itemId) const {
    auto it = useLastTimes_.find(itemId);
    return it == useLastTimes_.end() ? -1 : it->second;
}

void QX_ItemMgr::setUseItemLastTimes(unsigned short itemId, int times) { useLastTimes_[itemId] = times; }

bool QX_ItemMgr::send_role_login_reward() {
    getInstance();
    return QX_Request::send(kLoginReward);
}

bool QX_ItemMgr::senditem_bag() {
    getInstance();
    return QX_Request::send(kItemBag);
}

bool QX_ItemMgr::senditem_equip() {
    getInstance();
    return QX_Request::send(kItemEquip);
}

bool QX_ItemMgr::senddaily_get_list() {
    getInstance();
    return QX_Request::send(kDailyList);
}

bool QX_ItemMgr::senditem_use_info() {
    getInstance();
    return QX_Request::send(kItemUseInfo);
}

void QX_ItemMgr::addOtherItem(QX_ItemData* item) {
    if (item == nullptr) return;
    bag_.emplace_back(item);
    others_.emplace_back(item);
}

void QX_ItemMgr::addUseItemRule(QX_UseItemRule* rule) {
    if (rule) useRules_.emplace_back(rule);
}

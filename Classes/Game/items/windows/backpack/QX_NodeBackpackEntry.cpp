#include "QX_NodeBackpackEntry.h"

#include <string>

#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "kite/render/TtfLabel.h"

QX_NodeBackpackEntry::QX_NodeBackpackEntry() {
    QX_ItemMgr::getInstance();  // the manager reads the pushes first
    replies_.start();
}

unsigned int QX_NodeBackpackEntry::backpackCount() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    unsigned int count = 0;
    for (kite::Object* o : items->getItemArray()->items()) {
        QX_ItemData* item = static_cast<QX_ItemData*>(o);
        if (item->getItemType() == 24) count += item->getItemNumber();
    }
    for (kite::Object* o : items->getPieceArray()->items()) {
        QX_ItemData* piece = static_cast<QX_ItemData*>(o);
        QX_ItemTemplate* tmpl = items->getItemTemplateByID(piece->getItemID());
        if (tmpl == nullptr || tmpl->getComposeNum() == 0) continue;  // nothing to compose by
        count += static_cast<unsigned short>(piece->getItemNumber() / tmpl->getComposeNum());
    }
    return count;
}

void QX_NodeBackpackEntry::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    shown_ = backpackCount();
    if (shown_ == 0) {
        setEff(false);
        return;
    }
    setEff(true);
    if (flag_2) flag_2->setString(std::to_string(shown_).c_str());
}

void QX_NodeBackpackEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }

/*
 * Each helper works out the item type text from kind and id, makes a string of the reason where it
 * comes as a C string, and hands one report to QX_DEMgr. Nothing is kept between calls.
 */
#include "QX_DEHelpers.h"

#include "QX_DEMgr.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"

namespace {
// A std::string must not be built from a null pointer, so a null reason is reported as an empty
// text.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }
}  // namespace

std::string vqItemTypeText(int kind, int id) {
    // Kinds other than 1 leave before the lookup, so a pet id is not searched among the item
    // templates, where the same number could name an item.
    if (kind != 1) return "pet";
    QX_ItemTemplate* t = QX_ItemMgr::getInstance()->getItemTemplateByID(static_cast<unsigned short>(id));
    return t ? std::to_string(static_cast<int>(t->getItemType())) : std::string("item");
}

void vqBuyItem(int kind, int id, int number1, int number2, std::string currency, std::string reason) {
    QX_DEMgr::getInstance()->buyItem(id, vqItemTypeText(kind, id), number1, number2, currency, reason);
}

void vqConsumeItem(int kind, int id, int count, const char* reason) {
    QX_DEMgr::getInstance()->consumeItem(id, vqItemTypeText(kind, id), count, text(reason));
}

void vqGetItem(kite::ObjectArray* rewards, const char* reason) {
    if (!rewards) return;
    for (unsigned int i = 0; i < rewards->count(); ++i) {
        RewardTempleteValue* r = dynamic_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
        if (!r) break;
        QX_DEMgr::getInstance()->getItem(r->getValueID(), vqItemTypeText(r->getType(), r->getValueID()),
                                         static_cast<int>(r->getNumber()), text(reason));
    }
}

void vqGetItem(int kind, unsigned short id, int count, const char* reason) {
    QX_DEMgr::getInstance()->getItem(id, vqItemTypeText(kind, id), count, text(reason));
}

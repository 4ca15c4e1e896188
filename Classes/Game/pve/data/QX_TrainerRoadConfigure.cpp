/*
 * Loads the trainer road into two flat lists. The constructor calls load, which finds the page
 * elements and hands each to init; init appends that page's stages and boxes, so page order
 * decides a stage's position.
 */
#include "QX_TrainerRoadConfigure.h"

#include "QX_Log.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

QX_TrainerRoadConfigure::QX_TrainerRoadConfigure() {
    if (!load()) QX_LOG("QX_TrainerRoadConfigure: %s gives no road", kFile);
}

QX_TrainerRoadConfigure::~QX_TrainerRoadConfigure() = default;

bool QX_TrainerRoadConfigure::load() {
    // Emptied here and not in init, which runs once per page and would otherwise drop the pages
    // before it. A failed load therefore leaves both lists empty.
    dungeons_.clear();
    boxes_.clear();
    QX_XmlFile* file = QX_XmlFile::create(kFile);
    if (file == nullptr) return false;
    kite::RefPtr<kite::ObjectArray> pages(kite::ObjectArray::create());
    if (!file->queryNodesByName("roads|page", pages.get())) return false;
    for (kite::Object* o : pages->items()) init(dynamic_cast<QX_XmlNode*>(o));
    return true;
}

bool QX_TrainerRoadConfigure::init(QX_XmlNode* page) {
    if (page == nullptr) return false;
    kite::RefPtr<kite::ObjectArray> found(kite::ObjectArray::create());
    if (page->queryNodesByName("dungeon", found.get())) {
        for (kite::Object* o : found->items()) {
            auto stage = kite::RefPtr<QX_TrainerRoadDungeon>::adopt(new QX_TrainerRoadDungeon());
            if (stage->init(dynamic_cast<QX_XmlNode*>(o))) dungeons_.push_back(stage);
        }
    }
    // A fresh array, so no stage node can carry over into the box pass.
    found = kite::ObjectArray::create();
    if (page->queryNodesByName("box", found.get())) {
        for (kite::Object* o : found->items()) {
            auto box = kite::RefPtr<QX_TrainerRoadRewardBox>::adopt(new QX_TrainerRoadRewardBox());
            if (box->init(dynamic_cast<QX_XmlNode*>(o))) boxes_.push_back(box);
        }
    }
    return true;
}

/*
 * Parses the task table when the singleton is built, giving an owning list in file order and an id
 * index of raw pointers into that list.
 */
#include "QX_TaskConfigure.h"

#include "QX_Log.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

QX_TaskConfigure::QX_TaskConfigure() { load(kFile); }

bool QX_TaskConfigure::load(const char* file) {
    QX_XmlFile* document = QX_XmlFile::create(file);
    if (document == nullptr) {
        QX_LOG("[Error]:load %s failed", file);
        return false;
    }
    kite::RefPtr<QX_XmlFile> hold(document);
    kite::RefPtr<kite::ObjectArray> nodes = kite::ObjectArray::create();
    // A query without a result returns before the tables are cleared, and the load still counts as
    // done.
    if (!document->queryNodesByName("task|task", nodes.get())) return true;
    tasks_.clear();
    byId_.clear();
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(i));
        // The first entry that is not an element ends the loop, whereas a task that cannot be read
        // is only skipped.
        if (node == nullptr || !node->isElement()) break;
        kite::RefPtr<QX_TaskData> task = kite::RefPtr<QX_TaskData>::adopt(new QX_TaskData());
        if (!task->init(node)) continue;
        byId_.emplace(task->getTypeId(), task.get());  // a later task of the same id keeps the first
        tasks_.push_back(task);
    }
    return true;
}

QX_TaskData* QX_TaskConfigure::getTaskDataById(unsigned int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

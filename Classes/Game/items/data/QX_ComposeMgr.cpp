#include "QX_ComposeMgr.h"

#include "QX_ComposeTemplate.h"

QX_ComposeMgr::QX_ComposeMgr() = default;
QX_ComposeMgr::~QX_ComposeMgr() = default;

QX_ComposeTemplate* QX_ComposeMgr::getComposeTemplateByID(unsigned short id) const {
    auto it = recipes_.find(id);
    return it == recipes_.end() ? nullptr : it->second.get();
}

void QX_ComposeMgr::addComposeTemplate(QX_ComposeTemplate* recipe) {
    if (recipe) recipes_.emplace(recipe->getComposeID(), recipe);
}

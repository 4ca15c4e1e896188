// The compose recipes. Only the lookup stands so far; the recipe table is not
// read yet (recipes are added to it).
#pragma once

#include <map>

#include "kite/base/Object.h"

class QX_ComposeTemplate;

class QX_ComposeMgr {
public:
    static QX_ComposeMgr* getInstance();
    static void destroyInstance();

    // The recipe with that id, or null.
    QX_ComposeTemplate* getComposeTemplateByID(unsigned short id) const;
    // The first recipe of an id stays.
    void addComposeTemplate(QX_ComposeTemplate* recipe);

private:
    QX_ComposeMgr() = default;
    std::map<unsigned short, kite::RefPtr<QX_ComposeTemplate>> recipes_;
};

// The compose recipes. Only the lookup stands so far; the recipe table is not
// read yet (recipes are added to it).
#pragma once

#include <map>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ComposeTemplate;

class QX_ComposeMgr : public kite::Singleton<QX_ComposeMgr> {
public:
    // The recipe with that id, or null.
    QX_ComposeTemplate* getComposeTemplateByID(unsigned short id) const;
    // The first recipe of an id stays.
    void addComposeTemplate(QX_ComposeTemplate* recipe);

private:
    friend class kite::Singleton<QX_ComposeMgr>;
    // Out of line: the map holds handles of a type only declared here.
    QX_ComposeMgr();
    ~QX_ComposeMgr();
    std::map<unsigned short, kite::RefPtr<QX_ComposeTemplate>> recipes_;
};

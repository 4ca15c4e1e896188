// The suits of equipment by id. The suit table is not read yet: suits are
// added to it.
#pragma once

#include <map>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_SuitTemplate;

class QX_SuitEquipmentMgr : public kite::Singleton<QX_SuitEquipmentMgr> {
public:
    // The suit, or null.
    QX_SuitTemplate* getSuitTemplateBy(int suitId) const;
    void addSuitTemplate(QX_SuitTemplate* suit);

private:
    friend class kite::Singleton<QX_SuitEquipmentMgr>;
    // Out of line: the map holds handles of a type only declared here.
    QX_SuitEquipmentMgr();
    ~QX_SuitEquipmentMgr();
    std::map<int, kite::RefPtr<QX_SuitTemplate>> suits_;
};

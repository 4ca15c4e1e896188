// The suits of equipment by id. The suit table is not read yet: suits are
// added to it.
#pragma once

#include <map>

#include "kite/base/Object.h"

class QX_SuitTemplate;

class QX_SuitEquipmentMgr {
public:
    static QX_SuitEquipmentMgr* getInstance();
    static void destroyInstance();

    // The suit, or null.
    QX_SuitTemplate* getSuitTemplateBy(int suitId) const;
    void addSuitTemplate(QX_SuitTemplate* suit);

private:
    QX_SuitEquipmentMgr() = default;
    std::map<int, kite::RefPtr<QX_SuitTemplate>> suits_;
};

// The suits of config/item/suit.xml (the `suits|set` elements), in the
// table's order, read when the singleton is first used.
#pragma once

#include <vector>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_SuitTemplate;

class QX_SuitEquipmentMgr : public kite::Object, public kite::Singleton<QX_SuitEquipmentMgr> {
public:
    static constexpr const char* kSuitFile = "config/item/suit.xml";

    // The first suit with that id, or null.
    QX_SuitTemplate* getSuitTemplateBy(int suitId) const;
    // Appends a suit made in code.
    void addSuitTemplate(QX_SuitTemplate* suit);
    const std::vector<kite::RefPtr<QX_SuitTemplate>>& getSuits() const { return suits_; }

private:
    friend class kite::Singleton<QX_SuitEquipmentMgr>;
    QX_SuitEquipmentMgr();
    ~QX_SuitEquipmentMgr() override;
    bool initSuits();

    std::vector<kite::RefPtr<QX_SuitTemplate>> suits_;
};

// The team comparison layer the system shows (from an arena row, a leaderboard
// row or a result window, through the formation's 10420 reader): the layer of
// QX_SceneTeamCompare_Old, and a variant whose own column shows a second
// record's pets in place of the player's formation (nothing opens it yet).
#pragma once

#include "QX_SceneTeamCompare_Old.h"

class QX_SceneTeamCompare : public QX_SceneTeamCompare_Old {
public:
    // The formation's comparison scene (QX_TeamData::comparisonScene): the scene below.
    static void installTeamHooks();
    // A new autoreleased plain scene holding the layer of the record (retained), or null for none.
    static kite::Scene* scene(QX_DataTeamCompare* record);
    static kite::Scene* scene(QX_DataTeamCompare* record, QX_DataTeamCompare* second);
    static QX_SceneTeamCompare* create(QX_DataTeamCompare* record) {
        return kite::createAutoreleased<QX_SceneTeamCompare>(record);
    }
    static QX_SceneTeamCompare* create(QX_DataTeamCompare* record, QX_DataTeamCompare* second) {
        return kite::createAutoreleased<QX_SceneTeamCompare>(record, second);
    }

    using QX_SceneTeamCompare_Old::init;
    virtual bool init(QX_DataTeamCompare* record, QX_DataTeamCompare* second);
    virtual QX_DataTeamCompare* getDataSefCp() const { return second_.get(); }
    virtual void setDataSefCp(QX_DataTeamCompare* record) { second_ = record; }

protected:
    QX_SceneTeamCompare() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<QX_DataTeamCompare> second_;
};

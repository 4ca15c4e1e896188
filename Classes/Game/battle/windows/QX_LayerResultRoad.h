// The result window of a trainer-road fight: of the result record's rewards,
// the coins (30007) and berries (30006) show in the coin and experience labels
// and the rest as dropped things (not reported to analytics).
#pragma once

#include "QX_LayerResultChungGuan.h"
#include "SResultData.h"

class QX_LayerResultRoad : public QX_LayerResultChungGuan {
public:
    static constexpr unsigned short kCoins = 30007, kBerries = 30006;

    using QX_LayerResultChungGuan::init;
    // Null for a null record or result.
    static QX_LayerResultRoad* create(recvfight* record, SResultData* result) {
        return kite::createAutoreleased<QX_LayerResultRoad>(record, result);
    }
    virtual bool init(recvfight* record, SResultData* result);

protected:
    void fill() override;
    kite::RefPtr<SResultData> result_;
};

// The random compose page: the compose page without a formula (platform type
// 4, slot layout "res/compose_layer_main.ccbi"), whose material kind can be
// switched; its close and product buttons do nothing.
#pragma once

#include "QX_LayerComposePlatform.h"

class QX_RandomComposePlatform : public QX_LayerComposePlatform {
public:
    // Kind 1 pets, 2 equipment; null for another kind.
    static QX_RandomComposePlatform* create(int type);
    bool init(unsigned short composeId, int type) override;
    // The kind of every slot and of the result; the slots are emptied.
    virtual void setType(int type);
    void onCloseClicked(kite::Object*) override {}

protected:
    QX_RandomComposePlatform() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
};

// The tutorial's stand-alone dialog layer. The dialog's contents come with the
// tutorial itself; so far it is an empty layer that the base window can raise.
#pragma once

#include "kite/scene/Layer.h"

class QX_LayerTutorialDialog : public kite::Layer {
public:
    KITE_CREATE(QX_LayerTutorialDialog)
};

// The broadcast banner layer of the home layer (z 10). It shows nothing until
// the broadcast messages are read.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerWarningHeader : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerWarningHeader)
};

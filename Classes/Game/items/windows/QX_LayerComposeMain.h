/*
 * A window that accepts its setup calls without building or storing anything.
 */
#pragma once
#include "QX_FunctionMainWnd.h"
class QX_LayerComposeMain : public QX_FunctionMainWnd {
public:
    bool init() override { return true; }
    bool setDataSource(NSGameFunction::CCFunctionDataSource*) override { return true; }
};

// The entry unit: an entrance button that goes by its own function type
// rather than its interface's. A click on an enabled unit runs goFunction(),
// which each unit defines; a locked one shows "%s将在%d级开放".
#pragma once

#include "QX_FunctionEntranceWnd.h"

class QX_NodeEntryUint : public QX_FunctionEntranceWnd {
public:
    void setFunctionType(int type) { type_ = type; }
    void setEnable() override;
    void setDisable() override;
    void onResetWnd() override;
    void onEntranceClicked(kite::Object* sender) override;
    virtual void goFunction() = 0;

protected:
    const char* layoutFile() const override { return "res/main_node_homepage.ccbi"; }
};

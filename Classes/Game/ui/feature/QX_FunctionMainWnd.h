// The base of feature main windows.
//
// It accepts any data source without storing it. The two static switches show,
// hide and read the home layer's role-info header.
#pragma once

#include "CCFunctionWnd.h"

class QX_FunctionMainWnd : public NSGameFunction::CCFunctionWnd {
public:
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;

    // Shows or hides the home layer's role-info header; nothing outside the home scene.
    static void setRoleInfoPanelVisable(bool visible);
    // Whether that header is visible; true when there is no home layer or no header.
    static bool getRoleInfoPanelVisable();
};

// The feature interface of the picture book (function type 106).
//
// Its window is the picture book on the pet page (QX_LayerShowPic::create(0));
// its entrance opens that window as the home scene's sub-layer without the
// level check of the other features. It registers no reply id, allowShow() is
// true, and its loading request sends nothing: the loading scene asks for the
// book's lists itself.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ShowPicInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ShowPicInterface> {
public:
    static constexpr int kFunctionType = 106;
    static constexpr const char* kName = "QX_ShowPicInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    void onEntryClicked(kite::Object* sender) override;
};

#include "QX_PayMentView.h"

#include "kite/base/Singletons.h"

namespace {
QX_PayMentView* g_view = nullptr;
}

QX_PayMentView* QX_PayMentView::sharedPayMentView() {
    if (g_view == nullptr) {
        g_view = new QX_PayMentView();
        kite::Singletons::registerReset("QX_PayMentView", [] { QX_PayMentView::destroyInstance(); });
    }
    return g_view;
}

void QX_PayMentView::destroyInstance() {
    QX_PayMentView* view = g_view;
    g_view = nullptr;
    if (view != nullptr) view->release();
}

#include "QX_LayerPublisherPage.h"

QX_LayerPublisherPage* QX_LayerPublisherPage::create(int page) {
    if (page < 1 || page > kPageCount) return nullptr;
    QX_LayerPublisherPage* p = new QX_LayerPublisherPage();
    if (!p->init()) {
        p->release();
        return nullptr;
    }
    p->page_ = page;
    p->autorelease();
    return p;
}

/*
 * Makes a numbered page window, refusing a number out of range before creating anything.
 */
#include "QX_LayerPublisherPage.h"

QX_LayerPublisherPage* QX_LayerPublisherPage::create(int page) {
    if (page < 1 || page > kPageCount) return nullptr;
    QX_LayerPublisherPage* p = kite::createAutoreleased<QX_LayerPublisherPage>();
    if (p != nullptr) p->page_ = page;
    return p;
}

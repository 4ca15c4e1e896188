/*
 * Fills a layer with server buttons for a 1-based range of the server list, two to a row. The
 * layer's height comes from the range asked for and not from the servers found, so a part-filled
 * zone keeps its full height and its buttons start at the top.
 */
#include "QX_LayerServerContainer.h"

#include "QX_NodeServerItem.h"
#include "QX_ServerList.h"

QX_LayerServerContainer* QX_LayerServerContainer::create(int first, int last) {
    QX_LayerServerContainer* layer = create();
    if (layer != nullptr) layer->resetRange(first, last);
    return layer;
}

bool QX_LayerServerContainer::init() {
    if (!kite::Layer::init()) return false;
    setContentSize(kite::Size());
    return true;
}

// Old buttons go first, so an empty range leaves none.
void QX_LayerServerContainer::resetRange(int first, int last) {
    removeAllChildren(true);
    if (last < first || first == 0) return;
    const kite::Size button = QX_NodeServerItem::getWndSize();
    // Two buttons a row: (last - first) / 2 rows, rounded up.
    const int rowsUp = (last - first + 1) / 2;
    const float height = button.height * static_cast<float>(rowsUp);
    setContentSize(kite::Size(button.width * 2, height));
    QX_ServerList* list = QX_ServerList::getInstance();
    const int count = list->getServerCount();
    float y = height;
    int column = 0;
    // With 20 servers, the range 17 to 32 makes buttons for 17 to 20, read at indexes 16 to 19.
    for (int p = first; p <= last && p <= count; ++p) {
        const QX_ServerRecord* server = list->getServerListByIndex(p - 1);
        if (server == nullptr) break;
        QX_NodeServerItem* item = QX_NodeServerItem::create(server->id, server->name, server->status);
        if (item == nullptr) continue;
        // y grows upwards, so each new row steps down once, at its left button.
        if (column == 0) {
            y -= button.height;
            item->setPosition(0, y);
        } else {
            item->setPosition(button.width, y);
        }
        column = 1 - column;
        addChild(item);
    }
}

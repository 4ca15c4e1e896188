// The listener of an item icon's click.
#pragma once

class QX_NodeItem;

class QX_NodeItemDelegate {
public:
    virtual ~QX_NodeItemDelegate() = default;
    virtual void onClicked(QX_NodeItem* icon) = 0;
};

// The mail list of one mail table (the arena shows table 4, its battle
// reports). Only the empty window stands so far: it keeps its table and its
// size, and lists nothing.
#pragma once

#include "QX_MailData.h"
#include "QX_ResWindow.h"

class QX_MailList : public QX_ResWindow {
public:
    KITE_CREATE(QX_MailList)
    bool init() override { return QX_ResWindow::init(); }

    void setScrollSize(const kite::Size& size) { setContentSize(size); }
    kmMailsTable getCurrentTable() const { return table_; }
    void setCurrentTable(kmMailsTable table) { table_ = table; }

private:
    kmMailsTable table_ = kmMailsTableRuleFight;
};

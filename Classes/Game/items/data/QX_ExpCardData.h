// An experience card of config/item/item_point.xml (`exps|exp`): the template
// id (`id`) and the experience one card gives (`exp_add`).
#pragma once

#include "QX_ClientData.h"

class QX_ExpCardData : public QX_ClientData {
public:
    bool init(QX_XmlNode* node) override;

    virtual unsigned int getExp() const { return exp_; }
    virtual void setExp(unsigned int v) { exp_ = v; }
    virtual unsigned short getTid() const { return tid_; }
    virtual void setTid(unsigned short v) { tid_ = v; }

private:
    unsigned int exp_ = 0;
    unsigned short tid_ = 0;
};

// The cell of a pet template and a count, not circular.
#pragma once

#include "QX_NodeItemBook.h"

class QX_NodePetBook : public QX_NodeItemBook {
public:
    static QX_NodePetBook* create(unsigned short templateId, unsigned int count) {
        return make<QX_NodePetBook>(templateId, count, false);
    }
    void onResetWnd() override;
    void onIconClicked(kite::Object* sender) override;
    friend class QX_NodeItemBook;
};

// The cell of a pet summary: the name reads "Lv.%d %s+%d" with the level, the
// form's name and the whole rank.
#pragma once

#include "QX_NodeItemBook.h"

class QX_NodePetView : public QX_NodeItemBook {
public:
    static QX_NodePetView* create(unsigned short templateId, unsigned short level, unsigned short rank);
    using QX_NodeItemBook::init;
    // The level and rank in place, then the cell of the template (no count, round frame).
    bool init(unsigned short templateId, unsigned short level, unsigned short rank);
    void setData(unsigned short templateId, unsigned short level, unsigned short rank);
    void onResetWnd() override;
    void onIconClicked(kite::Object* sender) override;
    unsigned short getLevel() const { return level_; }
    unsigned short getRank() const { return rank_; }

private:
    unsigned short level_ = 1;
    unsigned short rank_ = 0;
    friend class QX_NodeItemBook;
};

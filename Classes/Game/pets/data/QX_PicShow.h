// One entry of the picture book: a pet form (type id and shape 1 to 3) or an
// item template (id, shape 1).
//
// In the configured lists, `activata` set means the entry stays hidden until it
// is collected; in the entries a window builds for display it means collected.
// `isNew` puts the "new" mark on the entry.
#pragma once

#include "kite/base/Object.h"

class QX_PicShow : public kite::Object {
public:
    KITE_CREATE(QX_PicShow)
    bool init() { return true; }
    // An entry of that id and shape (the other fields at their defaults).
    static QX_PicShow* create(unsigned short id, unsigned short shape) {
        QX_PicShow* pic = create();
        pic->setID(id);
        pic->setShape(shape);
        return pic;
    }
    // A copy of id, shape and the new mark; `activata` as given.
    static QX_PicShow* createDisplay(const QX_PicShow& from, bool collected) {
        QX_PicShow* pic = create(from.getID(), from.getShape());
        pic->setIsNew(from.getIsNew());
        pic->setActivata(collected);
        return pic;
    }

    virtual unsigned short getID() const { return id_; }
    virtual void setID(unsigned short id) { id_ = id; }
    virtual unsigned short getShape() const { return shape_; }
    virtual void setShape(unsigned short shape) { shape_ = shape; }
    virtual bool getActivata() const { return activata_; }
    virtual void setActivata(bool on) { activata_ = on; }
    virtual bool getIsNew() const { return isNew_; }
    virtual void setIsNew(bool on) { isNew_ = on; }

    // The pet type id of a pet entry (the same as getID).
    unsigned short getPetTypeID() const { return getID(); }

private:
    unsigned short id_ = 0;
    unsigned short shape_ = 1;
    bool activata_ = true;
    bool isNew_ = false;
};

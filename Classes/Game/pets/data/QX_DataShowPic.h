// The picture-book data.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

// One picture of the picture book: a pet type id and its form (shape 1 to 3).
class QX_PicShow : public kite::Object {
public:
    KITE_CREATE(QX_PicShow)
    bool init() { return true; }
    static QX_PicShow* create(unsigned short typeId, unsigned char shape) {
        QX_PicShow* pic = create();
        pic->typeId_ = typeId;
        pic->shape_ = shape;
        return pic;
    }
    unsigned short getPetTypeID() const { return typeId_; }
    unsigned char getShape() const { return shape_; }

private:
    unsigned short typeId_ = 0;
    unsigned char shape_ = 0;
};

class QX_DataShowPic : public kite::Object, public kite::Singleton<QX_DataShowPic> {
public:
    static bool isAlive() { return existing() != nullptr; }

    // One picture-book list (kinds 1 to 3) (11601); false when it cannot be queued.
    static bool sendgather_get_list(unsigned char kind);
    static constexpr QX_RequestIds kGatherList{11601, 11602};

    // The configured pets (every form the book lists, in table order) and the
    // collected ones; both hold QX_PicShow records. The table and the book's
    // replies are not read yet: pictures are added to the lists.
    kite::ObjectArray* getConfigPets() const { return config_.get(); }
    kite::ObjectArray* getCollectedPets() const { return collected_.get(); }
    bool isCollected(unsigned short typeId, unsigned char shape) const;

private:
    friend class kite::Singleton<QX_DataShowPic>;
    QX_DataShowPic();
    kite::RefPtr<kite::ObjectArray> config_;
    kite::RefPtr<kite::ObjectArray> collected_;
};

#include "QX_DataShowPic.h"

#include "QX_MsgBuffer.h"
#include "QX_Request.h"

bool QX_DataShowPic::sendgather_get_list(unsigned char kind) {
    getInstance();
    return QX_Request::send(kGatherList, [=](QX_MsgBuffer& b) { b.writeU8(kind); });
}

QX_DataShowPic::QX_DataShowPic() : config_(kite::ObjectArray::create()), collected_(kite::ObjectArray::create()) {}

bool QX_DataShowPic::isCollected(unsigned short typeId, unsigned char shape) const {
    for (unsigned int i = 0; i < collected_->count(); ++i) {
        QX_PicShow* pic = dynamic_cast<QX_PicShow*>(collected_->objectAtIndex(i));
        if (pic != nullptr && pic->getPetTypeID() == typeId && pic->getShape() == shape) return true;
    }
    return false;
}

/*
 * Loads the three picture books from XML, keeps the server's lists of collected entries beside
 * them, and merges the two for display. The constructor fills the configured lists and only then
 * starts listening for replies. Each list reply is routed by its id to readList, which picks the
 * collected list by book type. Configured and collected entries are matched by id, with the shape
 * added on request. The queries by star hand out the very entries that the configured lists hold,
 * while buildDisplayEntries appends what createDisplay gives for each.
 */
#include "QX_DataShowPic.h"

#include <libxml/tree.h>
#include <string>
#include <unordered_set>

#include "QX_AttributeCursor.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_Request.h"
#include "QX_XmlDocHolder.h"
#include "QX_XmlReader.h"
#include "SocketResponse.h"

namespace {

typedef QX_AttributeCursor Cursor;

// Frees a document when the scope ends.
typedef QX_XmlDocHolder Doc;

// The element names of a book and the shape each gives.
struct ShapeName {
    const char* name;
    unsigned short shape;
};

// Appends one entry per root child that has one of the names and attributes.
bool readBook(const char* path, const ShapeName* names, int count, kite::ObjectArray* out) {
    Doc table(QX_XmlReader::readXml(path));
    if (table.doc == nullptr) return false;
    xmlNode* root = xmlDocGetRootElement(table.doc);
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        const ShapeName* kind = nullptr;
        for (int i = 0; i < count && kind == nullptr; ++i)
            if (Cursor::named(n, names[i].name)) kind = &names[i];
        if (kind == nullptr || n->properties == nullptr) continue;
        static const char* const kOrder[] = {"id", "Activata", "isnew"};
        std::string v[3];
        bool found[3] = {false, false, false};
        Cursor::readInOrder(n, kOrder, 3, v, found);
        // Only the low 16 bits of the id are kept, so an id of 65537 in the table would become 1.
        QX_PicShow* pic = QX_PicShow::create(static_cast<unsigned short>(Cursor::number(v[0]) & 0xFFFF), kind->shape);
        // A flag whose attribute was not found keeps the value the entry was created with.
        if (found[1]) pic->setActivata(Cursor::number(v[1]) != 0);
        if (found[2]) pic->setIsNew(Cursor::number(v[2]) == 0);
        out->addObject(pic);
    }
    return true;
}

// Packs an entry into one number for the set, the id in the low 16 bits and the shape above it: id
// 5 with shape 2 gives 2 * 65536 + 5 = 131077. Without byShape the upper half stays 0, so all
// shapes of an id share one key.
unsigned int keyOf(const QX_PicShow& pic, bool byShape) {
    return static_cast<unsigned int>(pic.getID()) | (byShape ? static_cast<unsigned int>(pic.getShape()) << 16 : 0u);
}

}  // namespace

QX_DataShowPic::QX_DataShowPic()
    : configPets_(kite::ObjectArray::create()),
      configEquips_(kite::ObjectArray::create()),
      configTreasures_(kite::ObjectArray::create()),
      collectedPets_(kite::ObjectArray::create()),
      collectedTreasures_(kite::ObjectArray::create()),
      collectedEquips_(kite::ObjectArray::create()) {
    if (!initQX_PetTemplate()) QX_LOG("initQX_PetTemplate failed.");
    if (!initEquipTemplete()) QX_LOG("initEquipTemplete failed.");
    if (!initTreasureTemplete()) QX_LOG("initItemTemplate failed.");
    // Started last, when all six lists exist and the books have been tried; a book that failed to
    // load does not hold this back.
    replies_.start();
}

QX_DataShowPic::~QX_DataShowPic() = default;

bool QX_DataShowPic::initQX_PetTemplate() {
    static const ShapeName kNames[] = {{"pic", 1}, {"pic1", 2}, {"pic2", 3}};
    return readBook(kPetBook, kNames, 3, configPets_.get());
}

bool QX_DataShowPic::initEquipTemplete() {
    static const ShapeName kNames[] = {{"pic", 1}};
    return readBook(kEquipBook, kNames, 1, configEquips_.get());
}

bool QX_DataShowPic::initTreasureTemplete() {
    static const ShapeName kNames[] = {{"pic", 1}};
    return readBook(kTreasureBook, kNames, 1, configTreasures_.get());
}

// ---- Requests

bool QX_DataShowPic::sendgather_get_list(unsigned char kind) {
    getInstance();
    return QX_Request::send(kGatherList, [=](QX_MsgBuffer& b) { b.writeU8(kind); });
}

// ---- Queries

void QX_DataShowPic::getClientQX_PetTemplateArrayByStar(kite::ObjectArray* out, unsigned char star) const {
    if (out == nullptr) return;
    out->removeAllObjects();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    for (kite::Object* o : configPets_->items()) {
        QX_PicShow* pic = dynamic_cast<QX_PicShow*>(o);
        // Asking hasPetTemplate first passes over an id without a template before the lookup by id
        // is made.
        if (pic == nullptr || !pets->hasPetTemplate(pic->getID())) continue;
        QX_PetTemplate* tmpl = pets->getPetTemplateByID(pic->getID());
        // The configured entry itself is appended, not a copy, so a change made through `out`
        // shows in the book as well.
        if (tmpl != nullptr && tmpl->getPetStar() == star) out->addObject(pic);
    }
}

void QX_DataShowPic::getClientEquipTempleteArrayByStar(kite::ObjectArray* out, unsigned char star) const {
    if (out == nullptr) return;
    out->removeAllObjects();
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    for (kite::Object* o : configEquips_->items()) {
        QX_PicShow* pic = dynamic_cast<QX_PicShow*>(o);
        if (pic == nullptr) continue;
        QX_ItemTemplate* tmpl = items->getItemTemplateByID(pic->getID());
        if (tmpl != nullptr && tmpl->getItemStar() == star) out->addObject(pic);
    }
}

// Id and shape must both match: holding shape 1 of a pet does not count as holding its shape 2.
bool QX_DataShowPic::isCollected(unsigned short typeId, unsigned short shape) const {
    for (kite::Object* o : collectedPets_->items()) {
        QX_PicShow* pic = dynamic_cast<QX_PicShow*>(o);
        if (pic != nullptr && pic->getID() == typeId && pic->getShape() == shape) return true;
    }
    return false;
}

void QX_DataShowPic::buildDisplayEntries(kite::ObjectArray* configured, kite::ObjectArray* collected, bool byShape,
                                         kite::ObjectArray* out) {
    if (configured == nullptr || out == nullptr) return;
    // The collected keys go into a set first, so each configured entry costs one lookup instead of
    // a walk through the collected list. A null `collected` leaves the set empty, and every entry
    // then counts as not held.
    std::unordered_set<unsigned int> held;
    if (collected != nullptr)
        for (kite::Object* o : collected->items())
            if (QX_PicShow* pic = dynamic_cast<QX_PicShow*>(o)) held.insert(keyOf(*pic, byShape));
    for (kite::Object* o : configured->items()) {
        QX_PicShow* pic = dynamic_cast<QX_PicShow*>(o);
        if (pic == nullptr) continue;
        const bool have = held.count(keyOf(*pic, byShape)) != 0;
        // With ids 1, 2 and 3 configured, `activata` set on 2 only, and just 3 collected, 1 is
        // shown as not collected, 2 is left out and 3 is shown as collected.
        if (!have && pic->getActivata()) continue;
        out->addObject(QX_PicShow::createDisplay(*pic, have));
    }
}

// ---- Replies

void QX_DataShowPic::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    if (id == kGatherList.replyId) recvgather_get_list(b);
    else if (id == kGatherNew) recvgather_new(b);
}

void QX_DataShowPic::recvgather_get_list(QX_MsgBuffer* b) { readList(b, true); }

void QX_DataShowPic::recvgather_new(QX_MsgBuffer* b) { readList(b, false); }

void QX_DataShowPic::readList(QX_MsgBuffer* b, bool replace) {
    unsigned char type = 0;
    if (b == nullptr || !b->readU8(&type)) {
        QX_LOG("QX_DataShowPic: a book list without its type");
        return;
    }
    kite::ObjectArray* list = nullptr;
    switch (type) {
        case kBookPets: list = collectedPets_.get(); break;
        case kBookTreasures: list = collectedTreasures_.get(); break;
        case kBookEquipment: list = collectedEquips_.get(); break;
        // Returns before any list is touched, so an unknown type cannot empty one.
        default: return;
    }
    // Emptied before the count is read, so a replacing reply that ends right after its type still
    // leaves the list empty.
    if (replace) list->removeAllObjects();
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_DataShowPic: book list %d without its count", static_cast<int>(type));
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        unsigned int value = 0;
        if (!b->readU32(&value)) {
            QX_LOG("QX_DataShowPic: book list %d cut after %u of %u values", static_cast<int>(type), i,
                   static_cast<unsigned int>(n));
            return;
        }
        // The pet value 20000123 splits into id 20000123 % 10000000 = 123 and shape 20000123 /
        // 10000000 = 2.
        const unsigned int id = value % kShapeFactor;
        // The remainder can reach 9999999, more than a 16-bit id holds; without this test the cast
        // below would turn 65537 into entry 1. Only this value is dropped, and the loop goes on
        // with the next.
        if (id > 0xFFFF) {
            QX_LOG("QX_DataShowPic: book list %d value %u names no entry (id %u), skipped", static_cast<int>(type),
                   value, id);
            continue;
        }
        // Item books have a single form. Shape 1 is also what their configured entries get, so the
        // two still match when compared by shape.
        const unsigned int shape = type == kBookPets ? value / kShapeFactor : 1u;
        QX_PicShow* pic = QX_PicShow::create(static_cast<unsigned short>(id), static_cast<unsigned short>(shape));
        pic->setActivata(false);
        // A value sent twice is stored twice; buildDisplayEntries folds both into one key.
        list->addObject(pic);
    }
}

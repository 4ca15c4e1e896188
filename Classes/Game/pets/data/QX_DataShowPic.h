// The picture-book data: what the book can show and what the player has
// collected, one list of QX_PicShow entries each.
//
// Configured (read once, when the singleton is built; a file that cannot be
// opened leaves its list empty, logged): the pets of config/pic/card_book.xml
// (elements `pic`, `pic1`, `pic2`: shapes 1, 2, 3), the equipment of
// config/pic/equipment.xml and the treasures of config/pic/item_book.xml
// (elements `pic`, shape 1). Each element's attributes are read in the fixed
// order `id`, `Activata` (set when not 0), `isnew` (the entry is new when it
// is 0) by the tables' attribute cursor; an element without attributes and any
// other element are passed over.
//
// Collected (from the server, book types 1 pets, 2 treasures, 3 equipment):
//  - 11601 {u8 book type} asks for one list; the loading scene asks for the three.
//  - 11602 {u8 type, u16 n, n x u32} replaces the list of its type; 11603, the
//    same, appends to it. A pet value is shape x 10000000 + type id; an item
//    value carries the template id in value mod 10000000. An id above 65535
//    names no entry: skipped, logged. A reply cut short keeps the values read;
//    another type is ignored.
//
// Built on first use (each sender makes it first, so its handlers are
// registered before the replies come); the loading scene destroys it before
// every fetch of the player's data.
#pragma once

#include "QX_PicShow.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class SocketResponse;

class QX_DataShowPic : public kite::Object, public kite::Singleton<QX_DataShowPic> {
public:
    enum BookType { kBookPets = 1, kBookTreasures = 2, kBookEquipment = 3 };
    static constexpr QX_RequestIds kGatherList{11601, 11602};
    static constexpr unsigned short kGatherNew = 11603;
    static constexpr unsigned int kShapeFactor = 10000000;
    static constexpr const char* kPetBook = "config/pic/card_book.xml";
    static constexpr const char* kEquipBook = "config/pic/equipment.xml";
    static constexpr const char* kTreasureBook = "config/pic/item_book.xml";

    static bool isAlive() { return existing() != nullptr; }

    // 11601 for one book type; makes the singleton first. False when it cannot be queued.
    static bool sendgather_get_list(unsigned char kind);

    // Empties `out` and appends the configured pets (equipment) whose template
    // has that star; entries without a template are left out.
    void getClientQX_PetTemplateArrayByStar(kite::ObjectArray* out, unsigned char star) const;
    void getClientEquipTempleteArrayByStar(kite::ObjectArray* out, unsigned char star) const;

    // The six lists (the windows read them directly).
    kite::ObjectArray* getConfigPets() const { return configPets_.get(); }
    kite::ObjectArray* getConfigEquipments() const { return configEquips_.get(); }
    kite::ObjectArray* getConfigTreasures() const { return configTreasures_.get(); }
    kite::ObjectArray* getCollectedPets() const { return collectedPets_.get(); }
    kite::ObjectArray* getCollectedTreasures() const { return collectedTreasures_.get(); }
    kite::ObjectArray* getCollectedEquipments() const { return collectedEquips_.get(); }
    // Whether the collected pets hold that form.
    bool isCollected(unsigned short typeId, unsigned short shape) const;

    // The entries a window shows of `configured`: in order, each one that
    // `collected` holds (the same id, and the same shape when `byShape`) as a
    // collected entry; otherwise nothing when the configured one has
    // `activata` set, else a not-collected entry. Appended to `out`.
    static void buildDisplayEntries(kite::ObjectArray* configured, kite::ObjectArray* collected, bool byShape,
                                    kite::ObjectArray* out);

    virtual void onMsgRecv(kite::Object* client, SocketResponse* response);
    // 11602 and 11603 after the message id.
    void recvgather_get_list(QX_MsgBuffer* b);
    void recvgather_new(QX_MsgBuffer* b);

private:
    friend class kite::Singleton<QX_DataShowPic>;
    QX_DataShowPic();
    ~QX_DataShowPic() override;

    bool initQX_PetTemplate();
    bool initEquipTemplete();
    bool initTreasureTemplete();
    // Reads a list reply into the list of its type, emptied first when `replace`.
    void readList(QX_MsgBuffer* b, bool replace);

    kite::RefPtr<kite::ObjectArray> configPets_;
    kite::RefPtr<kite::ObjectArray> configEquips_;
    kite::RefPtr<kite::ObjectArray> configTreasures_;
    kite::RefPtr<kite::ObjectArray> collectedPets_;
    kite::RefPtr<kite::ObjectArray> collectedTreasures_;
    kite::RefPtr<kite::ObjectArray> collectedEquips_;
    QX_ReplyRegistration replies_{this, &QX_DataShowPic::onMsgRecv, {11602, 11603}};
};

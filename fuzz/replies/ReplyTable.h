// The reply fuzz table: one row for every owner of a game-server message id
// (a class that registers a handler for it with registerResponseObject).
//
// The fuzz target (replies.cpp) reads its input as: the message id (2 bytes,
// big-endian), a byte of flags, then the reply body (everything after the id).
// It builds the row's owners on a fresh engine and socket client, frames the
// body as the server does (length, flag 0, id, body), hands the frame to the
// client's receive side, lets the per-frame dispatch deliver it, lets the
// owners die and checks that nothing made for the input is still alive.
// Flags: bit 0 the owners die before the reply is dispatched; bit 1 the frame
// arrives twice; bits 4-7 choose among the rows of the same id. An id with no
// row still goes through, with the owners of another row registered.
//
// A row whose reply starts something timed (a battle with its banners,
// special effects and result window, a sweep shown a block a second) runs the
// clock on after the reply's frames, in frames of kClockFrame seconds, for at
// most the seconds it names, and sooner stops once its own check says what the
// body started has ended:
//
//     QX_REPLY_FUZZ_ROW(10207, "chapter window's fight", setup).runClock(30, replyfuzz::battleEnded);
//
// Rows live in one file per subsystem, fuzz/replies/rows_<subsystem>.cpp:
//
//     #include "ReplyTable.h"
//     #include "QX_PetMgr.h"
//
//     QX_REPLY_FUZZ_ROW(10401, "pet list", [](replyfuzz::Context& c) {
//         QX_PetMgr::getInstance()->requestPetList();  // registers 10401 as the game does
//     });
//     QX_REPLY_FUZZ_ROW(10402, "pet window refresh", [](replyfuzz::Context& c) {
//         c.scene()->addChild(c.hold(QX_PetWnd::create()));  // registers in its constructor
//     });
//
// The id is a number or a constant of the game's sources (NAME = 10401). The
// owners die by the end of the input: held objects are released, what the row
// added to the scene is removed, then the client and every singleton are
// reset. Each row's seeds go to fuzz/seeds/replies/ (id, flags, body bytes).
//
// The completeness check (tools/check_tables.py replies, run by CTest) fails
// when an id the game's sources register has no row.
//
// A reader that owns no id of its own (a block that the replies of several ids
// carry, such as the common reward list) joins through a reader row: it
// registers a stand-in owner for an id of the fuzz target's own (kFirstReaderId
// and up, where no other row may be), and the stand-in hands the reader
// the reply's buffer with the cursor at the payload, as the handler of a reply
// that carries it would. Its seeds are laid out as any other row's.
//
//     QX_REPLY_READER_FUZZ_ROW(0xFF01, "reward list", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
//         QX_ParsingReward::create(payload);
//     });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kite/base/Object.h"

class QX_ClientSocket;
class QX_MsgBuffer;
namespace kite {
class Scene;
}

namespace replyfuzz {

class Context {
public:
    Context(QX_ClientSocket* client, kite::Scene* scene) : client_(client), scene_(scene) {}
    QX_ClientSocket* client() const { return client_; }
    kite::Scene* scene() const { return scene_; }
    // Keeps an owner alive until the owners die (returns it).
    template <class T>
    T* hold(T* object) {
        held_.push_back(kite::RefPtr<kite::Object>(object));
        return object;
    }
    void release() { held_.clear(); }
    // Seconds the clock has run on after the reply's frames.
    float elapsed() const { return elapsed_; }
    void setElapsed(float seconds) { elapsed_ = seconds; }

private:
    QX_ClientSocket* client_;
    kite::Scene* scene_;
    std::vector<kite::RefPtr<kite::Object>> held_;
    float elapsed_ = 0;
};

// The frame of the clock a row runs on.
constexpr float kClockFrame = 1.0f / 10.0f;

struct Row {
    unsigned short id;
    std::string name;
    // Builds the owners of the id and registers them, as the game does.
    std::function<void(Context&)> setup;
    // The clock run on after the reply's frames (seconds; 0: none), and what ends it sooner.
    float clock = 0;
    std::function<bool(Context&)> ended;
    Row& runClock(float seconds, std::function<bool(Context&)> until = nullptr) {
        clock = seconds;
        ended = std::move(until);
        return *this;
    }
};

// Every row, sorted by id and name (stable, whatever the link order).
std::vector<const Row*> rows();
Row& addRow(unsigned short id, const char* name, std::function<void(Context&)> setup);

// The reader rows' ids: the fuzz target's own (addRow aborts for one of them,
// so a game id there cannot meet a stand-in).
constexpr unsigned short kFirstReaderId = 0xFF00;
typedef std::function<void(Context&, QX_MsgBuffer* payload)> Reader;
// A row whose owner is a stand-in handing each reply's payload to the reader
// (aborts for an id below kFirstReaderId).
Row& addReaderRow(unsigned short id, const char* name, Reader read);

}  // namespace replyfuzz

#define QX_REPLY_FUZZ_CAT2(a, b) a##b
#define QX_REPLY_FUZZ_CAT(a, b) QX_REPLY_FUZZ_CAT2(a, b)
// One row: the message id, a name, and the setup of its owners.
#define QX_REPLY_FUZZ_ROW(id, name, ...)                                                     \
    [[maybe_unused]] static ::replyfuzz::Row& QX_REPLY_FUZZ_CAT(qxReplyRow_, __COUNTER__) = \
        ::replyfuzz::addRow(static_cast<unsigned short>(id), name, __VA_ARGS__)
// One reader row: an id of the fuzz target's own, a name, and the reader.
#define QX_REPLY_READER_FUZZ_ROW(id, name, ...)                                                    \
    [[maybe_unused]] static ::replyfuzz::Row& QX_REPLY_FUZZ_CAT(qxReplyReaderRow_, __COUNTER__) = \
        ::replyfuzz::addReaderRow(static_cast<unsigned short>(id), name, __VA_ARGS__)

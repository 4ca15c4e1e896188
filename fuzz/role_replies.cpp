// Arbitrary reply bodies for every id the player record and the formation
// own, through the receive side's frame reader and reply queue, then handed to
// the registered owner as the per-frame dispatcher hands it.
//
// Input: one byte choosing the id (index into the owners' ids), one byte of
// flags (bit 0: the frame comes twice; bit 1: the formation holds pets and
// items first), then the body. The owners are the real record and formation,
// with the player tables of tests/fixtures/config, on a running scene. Every
// object made during an input must be gone once the singletons are reset.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "QX_ClientSocket.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "SocketChannel.h"
#include "SocketFrameReader.h"
#include "SocketRequest.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"
#include "kite/services/FileSystem.h"

namespace {

struct Target {
    unsigned short id;
    bool team;  // owned by the formation, else by the record
};

std::vector<Target> targets() {
    std::vector<Target> out;
    for (unsigned short id : QX_RoleData::kRoleReplyIds()) out.push_back(Target{id, false});
    for (unsigned short id : QX_TeamData::kTeamReplyIds()) out.push_back(Target{id, true});
    return out;
}

const std::string& fixtures() {
    static const std::string path = [] {
        std::string file = __FILE__;
        return file.substr(0, file.rfind('/')) + "/../tests/fixtures/config/";
    }();
    return path;
}

const std::string& writable() {
    static const std::string path = [] {
        char tmpl[] = "/tmp/qx_fuzz_role_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        static std::string toRemove = std::string(made) + "/";
        std::atexit([] { kite::FileSystem::removeDirectory(toRemove); });
        return toRemove;
    }();
    return path;
}

void startEngine() {
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
    kite::FileSystem::getInstance()->setSearchPaths({});
    kite::FileSystem::getInstance()->setResourceRoot(fixtures());
    kite::FileSystem::getInstance()->setWritablePath(writable());
    kite::Director* d = kite::Director::getInstance();
    kite::View* view = kite::View::create(kite::Size(640, 960));
    view->setDesignResolution(kite::Size(640, 960));
    d->setView(view);
    d->runFirstScene(kite::Scene::create());
    kite::AutoreleasePool::drain();
}

void fillTeam() {
    for (unsigned long long uid = 1; uid <= 3; ++uid) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetID(uid);
        pet->setPetTypeID(static_cast<unsigned short>(1000 + uid));
        QX_PetMgr::getInstance()->addPetData(pet);
        pet->release();
        QX_ItemData* item = new QX_ItemData(uid, static_cast<unsigned short>(5000 + uid),
                                            static_cast<unsigned char>(uid * 3));
        QX_ItemMgr::getInstance()->addItemData(item, true);
        item->release();
    }
    QX_TeamData::getInstance()->petUpByPetID(1, 1);
    QX_TeamData::getInstance()->equipUpByItemUID(0, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (kite::setLogSilenced(true), true);
    static const std::vector<Target> ids = targets();
    (void)quiet;
    if (size < 2) return 0;
    const Target target = ids[data[0] % ids.size()];
    const unsigned flags = data[1];
    const uint8_t* body = data + 2;
    const size_t bodySize = std::min<size_t>(size - 2, 0xFFFF - 5);

    startEngine();
    const long before = kite::Object::liveCount();
    QX_ClientSocket* client = QX_ClientSocket::getInstance();
    kite::Object* owner = target.team ? static_cast<kite::Object*>(QX_TeamData::getInstance())
                                      : static_cast<kite::Object*>(QX_RoleData::getInstance());
    SocketResponseHandler handler = target.team ? QX_SOCKET_HANDLER(QX_TeamData::onMsgRecv)
                                                : QX_SOCKET_HANDLER(QX_RoleData::onMsgRecv);
    if (flags & 2) fillTeam();

    // The frame as the server sends it.
    const size_t total = bodySize + 5;
    std::vector<unsigned char> frame(total);
    frame[0] = static_cast<unsigned char>(total >> 8);
    frame[1] = static_cast<unsigned char>(total);
    frame[2] = 0;
    frame[3] = static_cast<unsigned char>(target.id >> 8);
    frame[4] = static_cast<unsigned char>(target.id);
    if (bodySize) std::memcpy(frame.data() + 5, body, bodySize);

    std::shared_ptr<SocketChannel> channel = std::make_shared<SocketChannel>();
    channel->registerCallback(target.id, handler, owner);
    SocketFrameReader reader;
    const int copies = (flags & 1) ? 2 : 1;
    for (int i = 0; i < copies; ++i)
        if (!channel->consumeReceived(reader, frame.data(), frame.size())) std::abort();
    bool empty = false;
    int delivered = 0;
    while (SocketResponse* r = channel->takeReply(&empty)) {
        SocketRequest* request = r->getRequest();
        kite::Object* to = request->getOwner();
        SocketResponseHandler func = request->getFunc();
        // The owner may be gone if a handler destroyed it: deliver only to the live one.
        bool alive = target.team ? QX_TeamData::isAlive() : QX_RoleData::isAlive();
        if (alive && to && func) (to->*func)(client, r);
        r->release();
        ++delivered;
        kite::Director::getInstance()->step(1.0f / 60.0f);
    }
    if (delivered != copies) std::abort();
    channel->shutdown();
    channel.reset();

    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (QX_ClientSocket::ioThreadCount() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (kite::Object::liveCount() > before) {
        std::fprintf(stderr, "fuzz: %ld objects of reply %u outlive the reset\n", kite::Object::liveCount() - before,
                     target.id);
        std::abort();
    }
    return 0;
}

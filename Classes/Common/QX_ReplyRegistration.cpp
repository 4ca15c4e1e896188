/*
 * Tracks a registration by a pair, the client pointer and that client's registry generation; a
 * stored generation of 0 means stopped. start() records the pair after it has registered the ids,
 * and stop() unregisters them only when both parts still match the running client.
 */
#include "QX_ReplyRegistration.h"

#include <algorithm>

#include "QX_ClientSocket.h"

QX_ReplyRegistration::~QX_ReplyRegistration() { stop(); }

bool QX_ReplyRegistration::isStarted() const {
    // isAlive() comes first because getInstance() makes a client when none runs; client_ is
    // dereferenced only once it is known to be the running one.
    return generation_ != 0 && QX_ClientSocket::isAlive() && QX_ClientSocket::getInstance() == client_ &&
           client_->registryGeneration() == generation_;
}

void QX_ReplyRegistration::start(QX_ClientSocket* client) {
    if (client == nullptr) client = QX_ClientSocket::getInstance();
    if (generation_ != 0 && client == client_ && client->registryGeneration() == generation_) return;
    for (unsigned short id : ids_) client->registerResponseObject(id, handler_, owner_);
    client_ = client;
    generation_ = client->registryGeneration();
}

void QX_ReplyRegistration::stop() {
    if (generation_ == 0) return;
    const unsigned long generation = generation_;
    // Cleared before the checks below, so the member counts as stopped whichever way the function
    // returns.
    generation_ = 0;
    // Only the client it registered with, and only while that one runs.
    if (!QX_ClientSocket::isAlive() || QX_ClientSocket::getInstance() != client_) return;
    if (client_->registryGeneration() != generation) return;
    for (unsigned short id : ids_) client_->unregisterResponseObject(id, owner_);
}

bool QX_ReplyRegistration::hasId(unsigned short id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

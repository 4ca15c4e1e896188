/*
 * Guards a POSIX semaphore and a descriptor that may not exist yet: without them post() and
 * shutdownSocket() do nothing and wait() fails.
 */
#include "SocketConnection.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

#include "QX_Log.h"

SocketConnection::SocketConnection() : semReady_(false), fd_(-1), linkUp_(false) {}

SocketConnection::~SocketConnection() {
    int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
    if (semReady_) sem_destroy(&sem_);
}

bool SocketConnection::initSemaphore() {
    if (semReady_) return true;
    semReady_ = sem_init(&sem_, 0, 0) == 0;
    return semReady_;
}

void SocketConnection::post() {
    if (semReady_) sem_post(&sem_);
}

bool SocketConnection::wait() {
    if (!semReady_) return false;
    // Errors other than EINTR would come back on every retry, so they end the loop.
    while (sem_wait(&sem_) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

void SocketConnection::shutdownSocket() {
    int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void SocketConnection::setLinkUp(bool up) {
    // The exchange is atomic, so two threads setting the same state log one change.
    if (linkUp_.exchange(up) != up) QX_LOG("socket connected : %d", up ? 1 : 0);
}

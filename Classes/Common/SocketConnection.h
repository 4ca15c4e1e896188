// The record of one connection of the socket client: its socket, its link-up
// flag, the request semaphore of its send thread and the write mutex.
//
// Shared (std::shared_ptr) by the client and the connection's two threads, so
// that whatever a thread may still touch stays valid until the last of them
// lets go, however early the client itself is destroyed. The socket is shut
// down as soon as the link is given up (which ends a waiting receive) but is
// closed only when the record goes, so its descriptor number can never be
// reused under a thread that still holds it.
#pragma once

#include <atomic>
#include <mutex>
#include <semaphore.h>

class SocketConnection {
public:
    SocketConnection();
    ~SocketConnection();
    SocketConnection(const SocketConnection&) = delete;
    SocketConnection& operator=(const SocketConnection&) = delete;

    // Creates the request semaphore at 0; false when the system refuses.
    bool initSemaphore();
    void post();
    // Waits for one post; a wait interrupted by a signal is resumed. False on failure.
    bool wait();

    // The connected socket, handed over by the send thread once; -1 before.
    void adoptSocket(int fd) { fd_.store(fd); }
    int socket() const { return fd_.load(); }
    // Shuts the socket down both ways (it stays open until the record goes).
    void shutdownSocket();

    bool linkUp() const { return linkUp_.load(); }
    // Changes the link-up flag, logging "socket connected : %d" when it changes.
    void setLinkUp(bool up);

    std::mutex& writeMutex() { return write_; }

private:
    sem_t sem_;
    bool semReady_;
    std::atomic<int> fd_;
    std::atomic<bool> linkUp_;
    std::mutex write_;
};

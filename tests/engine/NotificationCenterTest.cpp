#include "kite/services/NotificationCenter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "kite/base/Singletons.h"
#include "kite/base/StringObject.h"

namespace {

using kite::NotificationCenter;
using kite::Object;

struct Listener : Object {
    explicit Listener(std::vector<std::string>* journal, const char* name) : journal(journal), name(name) {}
    void onNote(Object* obj) {
        journal->push_back(name + ":" + (obj ? static_cast<kite::StringObject*>(obj)->str() : std::string("-")));
        if (action) action();
    }
    std::vector<std::string>* journal;
    std::string name;
    std::function<void()> action;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        kite::Singletons::resetAll();
        kite::AutoreleasePool::drain();
    }
    NotificationCenter* nc = NotificationCenter::getInstance();
    std::vector<std::string> journal;
};

TEST_F(NotificationCenterTest, PostReachesObserversOfTheNameWithTheObjectFilter) {
    Listener a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
    kite::StringObject* mine = kite::StringObject::create("mine");
    kite::StringObject* other = kite::StringObject::create("other");
    EXPECT_TRUE(nc->addObserver(&a, KITE_OBJECT_CALL(Listener::onNote), "notice_received"));
    EXPECT_FALSE(nc->addObserver(&a, KITE_OBJECT_CALL(Listener::onNote), "notice_received"));  // duplicate
    nc->addObserver(&b, KITE_OBJECT_CALL(Listener::onNote), "notice_received", mine);
    nc->addObserver(&c, KITE_OBJECT_CALL(Listener::onNote), "king_open_status_changed");
    EXPECT_FALSE(nc->addObserver(nullptr, KITE_OBJECT_CALL(Listener::onNote), "x"));
    EXPECT_FALSE(nc->addObserver(&a, nullptr, "x"));

    nc->postNotification("notice_received", mine);
    nc->postNotification("notice_received", other);
    nc->postNotification("notice_received");
    nc->postNotification("nobody_listens");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:mine", "b:mine", "a:other", "a:-"}));

    nc->removeObserver(&a, "notice_received");
    EXPECT_FALSE(nc->hasObserver(&a, "notice_received"));
    nc->addObserver(&c, KITE_OBJECT_CALL(Listener::onNote), "notice_received");
    EXPECT_EQ(nc->removeAllObservers(&c), 2);
    EXPECT_EQ(nc->observerCount(), 1u);
}

TEST_F(NotificationCenterTest, ChangesDuringAPostAreSafe) {
    Listener first(&journal, "first"), second(&journal, "second"), late(&journal, "late");
    auto* removedInPost = new Listener(&journal, "removed");
    first.action = [&] {
        // Remove (and destroy) a later observer and add a new one, mid-post.
        nc->removeAllObservers(removedInPost);
        delete removedInPost;
        removedInPost = nullptr;
        nc->addObserver(&late, KITE_OBJECT_CALL(Listener::onNote), "n");
        nc->removeObserver(&first, "n");
    };
    nc->addObserver(&first, KITE_OBJECT_CALL(Listener::onNote), "n");
    nc->addObserver(removedInPost, KITE_OBJECT_CALL(Listener::onNote), "n");
    nc->addObserver(&second, KITE_OBJECT_CALL(Listener::onNote), "n");
    nc->postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"first:-", "second:-"}));
    journal.clear();
    nc->postNotification("n");
    EXPECT_EQ(journal, (std::vector<std::string>{"second:-", "late:-"}));
}

}  // namespace

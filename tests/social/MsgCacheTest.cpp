// The message cache file: what lands on disk, what reads back, and what a
// hostile or broken file does.
#include <string>
#include <sys/stat.h>
#include <vector>

#include "QX_Aescypt.h"
#include "QX_ChatData.h"
#include "QX_ChatDataMgr.h"
#include "QX_MailMsgMgr.h"
#include "QX_SaveMsgFile.h"
#include "SocialFixture.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"

namespace {

typedef QX_SaveMsgFile<QX_ChatData> ChatFile;

// Fills the fields with values other than their defaults, so that an attribute lost on the way to
// disk or back shows up in a comparison.
kite::RefPtr<QX_ChatData> line(const std::string& name, const std::string& text, unsigned long long time,
                               unsigned int role) {
    kite::RefPtr<QX_ChatData> l = kite::RefPtr<QX_ChatData>::adopt(new QX_ChatData());
    l->m_strRoleName = name;
    l->m_strMessage = text;
    l->setTime(time);
    l->setRoleID(role);
    l->setChannelType(2);
    l->setTitle(3);
    l->setFamilyTitle(4);
    l->setLocation("杭州");
    l->setIsMale(1);
    l->setHead(20000123);
    l->setTargetUID(77);
    l->setRoleTarget("乙");
    return l;
}

std::string descrambled(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!kite::FileSystem::readFile(path, bytes)) return "<none>";
    QX_Aescypt::descrambleBytes(bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.end());
}

// Takes the text by value because it is scrambled in place, and makes the folder first, since
// these tests write before any save has created it. A failed ASSERT here leaves only this helper;
// the calling test goes on.
void writeScrambled(const std::string& path, std::string text) {
    kite::FileSystem::createDirectory(path.substr(0, path.rfind('/')));
    QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&text[0]), text.size());
    ASSERT_TRUE(kite::FileSystem::writeFile(path, text));
}

}  // namespace

class MsgCacheTest : public SocialTest {};

TEST_F(MsgCacheTest, ThreeLinesRoundTripWithTheirAttributesInOrder) {
    kite::RefPtr<ChatFile> file(ChatFile::create(kOwnId, 0));
    ASSERT_TRUE(file->getRecords().empty());
    // The three lines cover markup characters with a line break, an empty text with time 0, and
    // the largest 32-bit role id.
    file->getRecords() = {line("甲", "你好 <&\"'>\n第二行", 1700000000123ULL, 5), line("乙", "", 0, 6),
                          line("丙", "三", 9, 0xFFFFFFFFu)};
    // The 99 does not choose the file: the records land in 0.cb, after the 0 given to create.
    ASSERT_EQ(file->saveFile(kOwnId, 99), 1);

    const std::string path = dirs_->writable() + "MsgCache/4242/0.cb";
    EXPECT_EQ(ChatFile::pathOf(kOwnId, 0), path);
    const std::string text = descrambled(path);
    ASSERT_NE(text.find("<Msgs name=\"\">"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n  <Msg"), std::string::npos) << "no indentation";
    const char* order[] = {"m_nFamilyTitle=\"4\"", "m_nTitle=\"3\"",          "m_nTime=\"1700000000123\"",
                           "m_location=",          "m_strRoleName=\"甲\"",    "m_strRoleTarget=\"乙\"",
                           "m_strMessage=",        "m_isMale=\"1\"",          "m_nHead=\"20000123\"",
                           "m_nChannelType=\"2\"", "m_nRoleID=\"5\"",         "m_nTargetUID=\"77\""};
    // Each search starts where the last attribute was found, so the loop checks the order as well
    // as the presence.
    size_t at = 0;
    for (const char* attr : order) {
        const size_t found = text.find(attr, at);
        ASSERT_NE(found, std::string::npos) << attr << " after " << at << " in " << text;
        at = found;
    }
    EXPECT_NE(text.find("m_nRoleID=\"-1\""), std::string::npos) << "a u32 is written with %d";

    // A second object, so the records compared below come from the disk and not from memory.
    kite::RefPtr<ChatFile> back(ChatFile::create(kOwnId, 0));
    ASSERT_EQ(back->getRecords().size(), 3u);
    const QX_ChatData* first = back->getRecords()[0].get();
    EXPECT_EQ(first->m_strRoleName, "甲");
    EXPECT_EQ(first->m_strMessage, "你好 <&\"'>\n第二行");
    EXPECT_EQ(first->getTime(), 1700000000123ULL);
    EXPECT_EQ(first->getRoleID(), 5u);
    EXPECT_EQ(first->getTitle(), 3);
    EXPECT_EQ(first->getFamilyTitle(), 4);
    EXPECT_EQ(first->getLocation(), "杭州");
    EXPECT_EQ(first->getIsMale(), 1);
    EXPECT_EQ(first->getHead(), 20000123u);
    EXPECT_EQ(first->getChannelType(), 2u);
    EXPECT_EQ(first->getTargetUID(), 77u);
    EXPECT_EQ(first->getRoleTarget(), "乙");
    EXPECT_EQ(back->getRecords()[1]->m_strMessage, "");
    // The way back from the "-1" in the file: read as a signed number and stored in 32 unsigned
    // bits, it is 0xFFFFFFFF again.
    EXPECT_EQ(back->getRecords()[2]->getRoleID(), 0xFFFFFFFFu);
}

TEST_F(MsgCacheTest, AnEmptyStoreIsAChildlessRoot) {
    kite::RefPtr<ChatFile> file(ChatFile::create(kOwnId, 0));
    ASSERT_EQ(file->saveFile(kOwnId, 0), 1);
    const std::string text = descrambled(ChatFile::pathOf(kOwnId, 0));
    // Saving an empty list still writes a file, and that file loads as an empty list.
    EXPECT_NE(text.find("<Msgs name=\"\"/>"), std::string::npos) << text;
    EXPECT_TRUE(kite::RefPtr<ChatFile>(ChatFile::create(kOwnId, 0))->getRecords().empty());
}

TEST_F(MsgCacheTest, ARoleIdFromTwoToTheThirtyFirstNamesANegativeFolderAndReadsBack) {
    const unsigned int big = 0x80000000u;
    kite::RefPtr<ChatFile> file(ChatFile::create(big, 0));
    file->getRecords() = {line("甲", "x", 1, big)};
    ASSERT_EQ(file->saveFile(big, 0), 1);
    // The id is printed as a signed number: 0x80000000 becomes -2147483648. Saving and loading
    // must build the same name, or the file would not be found again.
    EXPECT_TRUE(kite::FileSystem::isRegularFile(dirs_->writable() + "MsgCache/-2147483648/0.cb"));
    kite::RefPtr<ChatFile> back(ChatFile::create(big, 0));
    ASSERT_EQ(back->getRecords().size(), 1u);
    EXPECT_EQ(back->getRecords()[0]->getRoleID(), big);
}

TEST_F(MsgCacheTest, AMsgWithoutAttributesIsAnEmptyLineOfChannelZero) {
    // Attributes that are missing leave empty strings and zeros; the record itself is kept.
    writeScrambled(ChatFile::pathOf(kOwnId, 0), "<Msgs><Msg/></Msgs>");
    kite::RefPtr<ChatFile> file(ChatFile::create(kOwnId, 0));
    ASSERT_EQ(file->getRecords().size(), 1u);
    const QX_ChatData* l = file->getRecords()[0].get();
    EXPECT_EQ(l->m_strRoleName, "");
    EXPECT_EQ(l->m_strMessage, "");
    EXPECT_EQ(l->getTime(), 0u);
    EXPECT_EQ(l->getRoleID(), 0u);
    EXPECT_EQ(l->getChannelType(), 0u);
}

TEST_F(MsgCacheTest, AFreshDirectoryGetsBothFoldersOwnerOnly) {
    kite::RefPtr<ChatFile> file(ChatFile::create(kOwnId, 0));
    ASSERT_EQ(file->saveFile(kOwnId, 0), 1);
    // The save has to create both levels, and each is checked because the mode of the inner folder
    // says nothing about the outer one.
    for (const std::string& folder : {dirs_->writable() + "MsgCache", dirs_->writable() + "MsgCache/4242"}) {
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
        // The mask drops the file type bits, leaving the permissions: 0700 is full access for the
        // owner and none for others.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
}

TEST_F(MsgCacheTest, AControlByteInATextKeepsTheLaterAttributes) {
    kite::RefPtr<ChatFile> file(ChatFile::create(kOwnId, 0));
    // The literals are split on purpose: a \x escape takes every hex digit that follows, so
    // "\x01b" and "\xffd" would each be read as one escape.
    file->getRecords() = {line("甲\x02", std::string("a\x01" "b\tc\xff") + "d", 123456, 9)};
    ASSERT_EQ(file->saveFile(kOwnId, 0), 1);
    kite::RefPtr<ChatFile> back(ChatFile::create(kOwnId, 0));
    ASSERT_EQ(back->getRecords().size(), 1u);
    const QX_ChatData* l = back->getRecords()[0].get();
    // The control byte 0x01 and the lone 0xFF each become U+FFFD, the bytes EF BF BD, while the
    // tab stays. Written raw, such bytes could end the parse early and lose the attributes behind
    // them.
    EXPECT_EQ(l->m_strMessage, "a\xEF\xBF\xBD" "b\tc\xEF\xBF\xBD" "d");
    EXPECT_EQ(l->m_strRoleName, "甲\xEF\xBF\xBD");
    EXPECT_EQ(l->getTime(), 123456u);
    EXPECT_EQ(l->getRoleID(), 9u);
    EXPECT_EQ(l->getTargetUID(), 77u);
}

TEST_F(MsgCacheTest, BrokenAndHostileFilesReadAsAtMostFiftyRecords) {
    // Ten thousand numbered records, so the ids show which ones survive the limit.
    std::string many = "<Msgs>";
    for (int i = 0; i < 10000; ++i) many += "<Msg m_nRoleID=\"" + std::to_string(i) + "\"/>";
    many += "</Msgs>";
    struct Case {
        const char* name;
        std::string text;
        size_t records;
        bool logged;
    } cases[] = {
        {"cut", "<Msgs><Msg m_nRoleID=\"1\"/><Msg m_nRo", 0, true},
        {"empty", "", 0, false},
        {"not xml", "\x01\x02 hello", 0, true},
        {"many", many, 50, true},
        {"entity", "<!DOCTYPE Msgs [<!ENTITY x SYSTEM \"file:///etc/passwd\"><!ENTITY y \"yy\">]>"
                   "<Msgs><Msg m_strMessage=\"&x;&y;\" m_nRoleID=\"3\"/></Msgs>",
         1, false},
        {"huge number", "<Msgs><Msg m_nTime=\"99999999999999999999999\" m_nRoleID=\"-99999999999\"/></Msgs>", 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is scrambled like a real cache file, so that each case reaches the XML reader
        // in the form given here.
        writeScrambled(ChatFile::pathOf(kOwnId, 0), c.text);
        // Has to be in place before create, because the file is read there.
        kite::LogCapture log;
        kite::RefPtr<ChatFile> file(ChatFile::create(kOwnId, 0));
        // The "cut" case expects 0 although its first record is complete: a file that does not
        // parse to the end gives nothing. An empty file gives nothing as well, but without a log
        // line.
        ASSERT_EQ(file->getRecords().size(), c.records);
        if (c.logged) {
            EXPECT_TRUE(log.hasFragment("message cache")) << c.name;
        }
        if (std::string(c.name) == "many") {
            // The limit keeps the newest end of the file: of 0 to 9999 the last fifty are 9950 to
            // 9999, still in file order.
            EXPECT_EQ(file->getRecords().front()->getRoleID(), 9950u);
            EXPECT_EQ(file->getRecords().back()->getRoleID(), 9999u);
        }
        if (std::string(c.name) == "entity") {
            // "root:" would be in the text if the external entity had been read from the disk.
            EXPECT_EQ(file->getRecords()[0]->m_strMessage.find("root:"), std::string::npos);
        }
        if (std::string(c.name) == "huge number") {
            // The time is too large for 64 bits and stops at the largest signed value.
            EXPECT_EQ(file->getRecords()[0]->getTime(), 0x7FFFFFFFFFFFFFFFULL);
            // The role id is not capped but cut to its low 32 bits: -99999999999 becomes
            // 3079215105.
            EXPECT_EQ(file->getRecords()[0]->getRoleID(),
                      static_cast<unsigned int>(static_cast<unsigned long long>(-99999999999LL)));
        }
    }
}

TEST_F(MsgCacheTest, ASaveThatCannotLandKeepsTheListsAndTheOldFile) {
    // A folder where the owner's folder goes: nothing can be written under it.
    kite::RefPtr<ChatFile> file(ChatFile::create(kOwnId, 0));
    file->getRecords() = {line("甲", "留下", 1, 5)};
    ASSERT_EQ(file->saveFile(kOwnId, 0), 1);
    const std::string before = descrambled(ChatFile::pathOf(kOwnId, 0));
    // A folder where the temporary sibling and the file would land.
    ASSERT_TRUE(kite::FileSystem::removeFile(ChatFile::pathOf(kOwnId, 0)));
    // With a folder under the file's own name, the finished file cannot be put in place.
    ASSERT_TRUE(kite::FileSystem::createDirectory(ChatFile::pathOf(kOwnId, 0)));
    kite::LogCapture log;
    EXPECT_EQ(file->saveFile(kOwnId, 0), -1);
    EXPECT_TRUE(log.hasFragment("not saved"));
    // The failed save leaves the record in memory, so it can be tried again.
    EXPECT_EQ(file->getRecords().size(), 1u);
    EXPECT_TRUE(kite::FileSystem::isDirectoryExist(ChatFile::pathOf(kOwnId, 0)));

    // The chat manager's save keeps its private lines when the file cannot land.
    QX_ChatDataMgr* chat = QX_ChatDataMgr::getInstance();
    chat->insertMessage(2, line("乙", "在", 2, 6).get());
    // The manager saves to the same blocked path, as its owner is also kOwnId. On -1 the list must
    // stay, because the lines exist nowhere else.
    EXPECT_EQ(chat->savePrivateChat2File(), -1);
    EXPECT_EQ(chat->getChatListByType(2)->size(), 1u);

    // An owner folder that is a file: the save stops before writing, the old file of another owner stays whole.
    kite::RefPtr<ChatFile> other(ChatFile::create(7, 0));
    other->getRecords() = {line("丙", "旧", 1, 8)};
    ASSERT_EQ(other->saveFile(7, 0), 1);
    const std::string old = descrambled(ChatFile::pathOf(7, 0));
    // A plain file now holds the name of owner 8's folder, so the folder cannot be made and the
    // save fails at an earlier step than above.
    ASSERT_TRUE(kite::FileSystem::writeFile(dirs_->writable() + "MsgCache/8", std::string("x")));
    kite::RefPtr<ChatFile> blocked(ChatFile::create(8, 0));
    EXPECT_EQ(blocked->saveFile(8, 0), -1);
    EXPECT_EQ(descrambled(ChatFile::pathOf(7, 0)), old);
    (void)before;
}

TEST_F(MsgCacheTest, TheMailManagerFindsAndDeletesItsConversations) {
    // Mail conversations use the same file format with their own attributes: title, chat and time.
    // The second id, 12, names the conversation.
    writeScrambled(QX_SaveMsgFile<QX_MailMsgData>::pathOf(kOwnId, 12),
                   "<Msgs name=\"n\"><Msg title=\"题\" chat=\"文\" time=\"-1\"/></Msgs>");
    QX_SaveMsgFile<QX_MailMsgData>* mails = QX_MailMsgMgr::getInstance()->querlyMsgDataByTargetID(12);
    ASSERT_EQ(mails->getRecords().size(), 1u);
    EXPECT_EQ(mails->getRecords()[0]->getTitle(), "题");
    EXPECT_EQ(mails->getRecords()[0]->getMsgData(), "文");
    // The time is a 32-bit field, so the "-1" in the file reads back as its largest value.
    EXPECT_EQ(mails->getRecords()[0]->getTime(), 0xFFFFFFFFu);
    EXPECT_TRUE(QX_MailMsgMgr::getInstance()->deleteMsgDataByTargetID(12));
    // The first call removed the file, so the second finds nothing and returns false.
    EXPECT_FALSE(QX_MailMsgMgr::getInstance()->deleteMsgDataByTargetID(12));
    // After the delete a query still returns an object, now empty, so neither the old records nor
    // a null pointer comes back.
    EXPECT_TRUE(QX_MailMsgMgr::getInstance()->querlyMsgDataByTargetID(12)->getRecords().empty());
}

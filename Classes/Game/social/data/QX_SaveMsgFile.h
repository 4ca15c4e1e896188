// The local message cache: the records of one (owner role id, target id) pair
// in one file of the writable directory, "MsgCache/<owner>/<target>.cb", both
// ids printed as signed decimal (a role id at or above 2^31 names a negative
// folder and is read back to the same id).
//
// The file is an XML document, scrambled byte by byte with the table
// scrambler (QX_Aescypt): a root `Msgs` with the attribute `name` and one
// `Msg` element per record, in order, with the attributes the record's
// saveEmail writes; serialised without indentation.
//
// Reading (create / init) goes through the configuration reader
// (QX_XmlFile::create: the safe options for outside input, no entities, no DTD,
// no network). The file is outside input: a missing file is an empty store; a
// file that does not parse is an empty store, logged; only the last
// kMaxRecords records are kept, as the lists that fill it keep no more.
//
// Writing (saveFile) makes the folders owner-only (0700), serialises the
// document itself (T::appendXml writes the attributes saveEmail writes, in the
// same order, escaped as libxml2 escapes them) and hands the text to the scrambler, which replaces the file through a
// temporary sibling, so a save that cannot land leaves the old file whole and
// the records as they were; it logs and answers -1. Main thread only.
#pragma once

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "QX_Aescypt.h"
#include "QX_Log.h"
#include "QX_SaveMsgText.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/services/FileSystem.h"

template <class T>
class QX_SaveMsgFile : public kite::Object {
public:
    static constexpr size_t kMaxRecords = 50;

    // Never null: an unreadable file gives an empty store (autoreleased).
    static QX_SaveMsgFile* create(unsigned int owner, unsigned int target) {
        QX_SaveMsgFile* file = new QX_SaveMsgFile();
        file->init(owner, target);
        file->autorelease();
        return file;
    }

    // Stores the ids and reads the file of the pair when there is one; always true.
    virtual bool init(unsigned int owner, unsigned int target) {
        owner_ = owner;
        target_ = target;
        records_.clear();
        const std::string path = pathOf(owner, target);
        if (!kite::FileSystem::isRegularFile(path)) return true;
        QX_XmlFile* doc = QX_XmlFile::create(path.c_str());
        if (doc == nullptr) {
            QX_LOG("QX_SaveMsgFile: message cache %d/%d does not read: empty", static_cast<int>(owner),
                   static_cast<int>(target));
            return true;
        }
        kite::ObjectArray* nodes = kite::ObjectArray::create();
        doc->queryNodesByName("Msgs|Msg", nodes);
        const unsigned int count = nodes->count();
        const unsigned int first = count > kMaxRecords ? count - static_cast<unsigned int>(kMaxRecords) : 0;
        if (first > 0)
            QX_LOG("QX_SaveMsgFile: message cache %d/%d holds %u records, the last %u kept", static_cast<int>(owner),
                   static_cast<int>(target), count, static_cast<unsigned int>(kMaxRecords));
        for (unsigned int i = first; i < count; ++i) {
            QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(i));
            if (node == nullptr || !node->isElement()) break;
            kite::RefPtr<T> record = kite::RefPtr<T>::adopt(new T());
            if (record->init(node)) records_.push_back(record);
        }
        return true;
    }

    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }

    // Writes the records to the file of (owner, this object's target); the
    // second argument is not used. 1 when the file landed, -1 otherwise (logged).
    int saveFile(unsigned int owner, unsigned int /*second*/) {
        const std::string folder = folderOf(owner);
        if (!kite::FileSystem::isDirectoryExist(folder) && !kite::FileSystem::createDirectory(folder)) {
            QX_LOG("QX_SaveMsgFile: cannot make the message cache folder of %d", static_cast<int>(owner));
            return -1;
        }
        // The document as libxml2 would write it unindented: each record's attributes
        // escaped for a double-quoted value (T::appendXml, the order of saveEmail).
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Msgs name=\"";
        QX_SaveMsgText::appendEscaped(text, getName());
        text += '"';
        if (records_.empty()) {
            text += "/>\n";
        } else {
            text += '>';
            for (const kite::RefPtr<T>& record : records_) {
                text += "<Msg";
                if (record) record->appendXml(text);
                text += "/>";
            }
            text += "</Msgs>\n";
        }
        const std::string path = pathOf(owner, target_);
        if (text.size() > static_cast<size_t>(INT_MAX)) return -1;
        const int result =
            QX_Aescypt::encrypt_xmlstream2file(&text[0], static_cast<int>(text.size()), path.c_str());
        if (result != 1)
            QX_LOG("QX_SaveMsgFile: message cache %d/%d not saved", static_cast<int>(owner),
                   static_cast<int>(target_));
        return result;
    }

    std::vector<kite::RefPtr<T>>& getRecords() { return records_; }
    const std::vector<kite::RefPtr<T>>& getRecords() const { return records_; }
    unsigned int getOwnerID() const { return owner_; }
    unsigned int getTargetID() const { return target_; }

    // The writable path's "MsgCache/<owner>" and "MsgCache/<owner>/<target>.cb".
    static std::string folderOf(unsigned int owner) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "MsgCache/%d", static_cast<int>(owner));
        return kite::FileSystem::getInstance()->writablePath() + buf;
    }
    static std::string pathOf(unsigned int owner, unsigned int target) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "/%d.cb", static_cast<int>(target));
        return folderOf(owner) + buf;
    }

protected:
    QX_SaveMsgFile() = default;

private:
    std::vector<kite::RefPtr<T>> records_;
    unsigned int owner_ = 0;
    unsigned int target_ = 0;
    std::string name_;
};

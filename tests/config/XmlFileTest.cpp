/*
 * Checks the XML tables from file lookup up to node queries. A table path leads to a scrambled
 * sibling or to the plain file, libxml2 parses the bytes, and the result is a tree of
 * reference-counted nodes. Most tests write a small table, open it with QX_XmlFile::create and
 * compare the names or attributes that a query puts into an array made by the caller. Files and
 * arrays from create belong to the autorelease pool, so what must outlive a drain is held by a
 * RefPtr or by the manager.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "ConfigFixture.h"
#include "QX_XmlAttribute.h"
#include "QX_XmlFile.h"
#include "QX_XmlManager.h"
#include "QX_XmlNode.h"
#include "QX_XmlReader.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"

namespace {

// Several tests depend on the exact shape. The first item has no sub, which forces a first-match
// search to move on, and the line breaks between the elements become text nodes of their own.
const char* kItems =
    "<root>\n"
    "  <item id=\"1\" name=\"a\"/>\n"
    "  <!-- note -->\n"
    "  <item id=\"2\" name=\"b\"><sub k=\"x\"/><sub k=\"y\"/></item>\n"
    "  <other id=\"9\"/>\n"
    "  <item id=\"3\" name=\"c\"><sub k=\"z\"/></item>\n"
    "</root>\n";

class XmlFile : public ConfigFixture {
protected:
    // The values of one attribute over the nodes of a query result.
    static std::vector<std::string> column(kite::ObjectArray* nodes, const char* attr) {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < nodes->count(); ++i) {
            auto* n = dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(i));
            // An object of the wrong type shows up as a readable entry in the comparison. A
            // missing attribute gives an empty string object, not null, so str() can be called
            // directly.
            out.push_back(n ? n->queryAttributeByName(attr)->str() : "<not a node>");
        }
        return out;
    }
    static std::vector<std::string> names(kite::ObjectArray* nodes) {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < nodes->count(); ++i) {
            // The cast is unchecked: the array may hold only QX_XmlItem objects.
            out.push_back(static_cast<QX_XmlItem*>(nodes->objectAtIndex(i))->getName()->str());
        }
        return out;
    }
    using Strings = std::vector<std::string>;
};

}  // namespace

TEST_F(XmlFile, ScrambledSiblingPath) {
    struct Case {
        const char* path;
        const char* sibling;
    };
    // Only what follows the last dot of the file name is replaced, so config/a.b.xml keeps a.b. A
    // dot in a folder name does not count: config.d/table gets .cb appended. A trailing dot is
    // reused, not doubled.
    const Case cases[] = {
        {"config/item/item.xml", "config/item/item.cb"},
        {"BGM.xml", "BGM.cb"},
        {"config/a.b.xml", "config/a.b.cb"},
        {"config.d/table", "config.d/table.cb"},
        {"x.", "x.cb"},
    };
    for (const Case& c : cases) {
        std::string out;
        QX_XmlFile::parseFileName(c.path, out);
        EXPECT_EQ(out, c.sibling) << c.path;
    }
}

TEST_F(XmlFile, LookupPrefersTheScrambledSibling) {
    writePlain("config/a.xml", "<t from=\"plain\"/>");
    writeScrambled("config/a.cb", "<t from=\"scrambled\"/>");
    writePlain("config/b.xml", "<t from=\"plain\"/>");
    writeScrambled("config/c.cb", "<t from=\"scrambled\"/>");
    // An empty scrambled file counts as absent.
    writePlain("config/d.cb", "");
    writePlain("config/d.xml", "<t from=\"plain\"/>");

    struct Case {
        const char* path;
        const char* from;
    };
    // The four cases are both files present, only the plain one, only the scrambled one, and an
    // empty scrambled one beside a plain one.
    for (const Case& c : {Case{"config/a.xml", "scrambled"}, Case{"config/b.xml", "plain"},
                          Case{"config/c.xml", "scrambled"}, Case{"config/d.xml", "plain"}}) {
        QX_XmlFile* f = QX_XmlFile::create(c.path);
        ASSERT_NE(f, nullptr) << c.path;
        // The file is named after the path asked for, even when the bytes came from the .cb
        // sibling.
        EXPECT_EQ(f->getName()->str(), c.path);
        auto* t = dynamic_cast<QX_XmlNode*>(f->getChilden()->objectAtIndex(0));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->queryAttributeByName("from")->str(), c.from) << c.path;
    }
}

TEST_F(XmlFile, PatchFolderWinsThenRawPathThenPlain) {
    writeScrambled("config/p.cb", "<t from=\"package\"/>");
    writeScrambled("patch/config/p.cb", "<t from=\"patch\"/>");
    // The patch folder is listed before the empty entry, so its copy of config/p.cb must win over
    // the one in the package.
    kite::FileSystem::getInstance()->setSearchPaths({root() + "patch/", ""});
    xmlDoc* doc = QX_XmlReader::readXml("config/p.xml");
    ASSERT_NE(doc, nullptr);
    // xmlGetProp returns a copy that the caller frees with xmlFree. The document from readXml
    // belongs to the caller too.
    xmlChar* from = xmlGetProp(xmlDocGetRootElement(doc), BAD_CAST "from");
    EXPECT_STREQ(reinterpret_cast<char*>(from), "patch");
    xmlFree(from);
    xmlFreeDoc(doc);

    // A sibling found only as given (relative to the working directory), outside the resources.
    std::string cwd(4096, '\0');
    ASSERT_NE(getcwd(&cwd[0], cwd.size()), nullptr);
    // Cuts the buffer at the terminator, leaving a plain path that chdir can return to below.
    cwd.resize(cwd.find('\0'));
    writeScrambled("work/config/q.cb", "<t from=\"raw\"/>");
    // This plain table can be found in the resources. Getting "raw" below therefore shows that the
    // relative .cb path is tried before the plain file.
    writePlain("config/q.xml", "<t from=\"plain\"/>");
    ASSERT_EQ(chdir((root() + "work").c_str()), 0);
    QX_XmlFile* f = QX_XmlFile::create("config/q.xml");
    // The working directory is restored before the result is checked, so a failed assertion does
    // not leave later tests in the wrong folder.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    ASSERT_NE(f, nullptr);
    auto* t = dynamic_cast<QX_XmlNode*>(f->getChilden()->objectAtIndex(0));
    EXPECT_EQ(t->queryAttributeByName("from")->str(), "raw");
}

TEST_F(XmlFile, UnreadableTablesLogAndYieldNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        bool scrambled;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"truncated", "<root><item id=", false},
        {"garbage", "\x01\x02 not xml at all", false},
        {"mismatched", "<root><item id=\"1\"></other></root>", false},
        {"unclosed", "<root><item id=\"1\"/>", false},
        {"noroot", "<?xml version=\"1.0\"?><!-- only a comment -->", false},
        {"scrambled_empty", "", true},
        {"scrambled_truncated", "<root><it", true},
        {"scrambled_garbage", "plain text, no markup", true},
        {"plain_bytes_as_cb", "", true},  // filled below: plain XML under the .cb name
    };
    for (const Case& c : cases) {
        std::string rel = std::string("config/") + c.name;
        if (std::string(c.name) == "plain_bytes_as_cb") {
            // Unscrambling plain XML must not yield a table, and there is no .xml file here to
            // fall back on.
            writePlain(rel + ".cb", "<root><item id=\"1\"/></root>");
        } else if (c.scrambled) {
            writeScrambled(rel + ".cb", c.bytes);
        } else {
            writePlain(rel + ".xml", c.bytes);
        }
        std::string path = rel + ".xml";
        // A new capture for each case ensures that the message found below was logged by this
        // case.
        kite::LogCapture log;
        EXPECT_EQ(QX_XmlFile::create(path.c_str()), nullptr) << c.name;
        // The message names the .xml path that was asked for, also when the unreadable file is the
        // .cb sibling.
        EXPECT_TRUE(log.has("[read xml failed:" + path + "]")) << c.name;
        kite::ObjectArray* out = kite::ObjectArray::create();
        // The static helper reads the file again by itself. On failure it must return false and
        // leave the array empty.
        EXPECT_FALSE(QX_XmlFile::readNodesFromFile(path.c_str(), "root|item", out)) << c.name;
        EXPECT_EQ(out->count(), 0u);
    }
    kite::LogCapture log;
    EXPECT_EQ(QX_XmlFile::create("config/none.xml"), nullptr);
    EXPECT_TRUE(log.has("[read xml failed:config/none.xml]"));
    // A null path gives null, like a file that is not there.
    EXPECT_EQ(QX_XmlFile::create(nullptr), nullptr);
}

TEST_F(XmlFile, TrailingBytesAfterTheRootAreTolerated) {
    // The second \x00 ends before the g because g is not a hex digit. Trailing text starting with
    // a to f or a digit would be drawn into the escape.
    const char withNul[] = "<root><item id=\"1\"/></root>\n\x00\x00garbage<x";
    // The length is passed explicitly because the text contains zero bytes, at which a plain C
    // string would end. The subtracted one is the literal's own terminator.
    const std::string tails[] = {std::string(withNul, sizeof withNul - 1),
                                 "<root><item id=\"1\"/></root>\n garbage <x", "<root><item id=\"1\"/></root><root/>"};
    for (const std::string& bytes : tails) {
        // The same path is rewritten in each round, so create has to read the file anew and not
        // return an earlier result.
        writeScrambled("config/t.cb", bytes);
        QX_XmlFile* f = QX_XmlFile::create("config/t.xml");
        ASSERT_NE(f, nullptr) << bytes;
        kite::ObjectArray* out = kite::ObjectArray::create();
        EXPECT_TRUE(f->queryNodesByName("root|item", out));
        EXPECT_EQ(column(out, "id"), Strings({"1"}));
    }
    kite::LogCapture log;
    // The file still holds the last tail, a second root element. The log names config/t.cb, the
    // file actually read, together with the parser's message.
    ASSERT_NE(QX_XmlFile::create("config/t.xml"), nullptr);
    EXPECT_TRUE(log.has("[xml recovered:config/t.cb] line 1: Extra content at the end of the document"));
}

TEST_F(XmlFile, QueriesCollectEveryMatchInOrder) {
    writePlain("config/items.xml", kItems);
    QX_XmlFile* f = QX_XmlFile::create("config/items.xml");
    ASSERT_NE(f, nullptr);

    struct Case {
        const char* path;
        const char* attr;
        Strings values;
    };
    // An empty list means no match. The list with one empty string for "root" means that one node
    // matched and has no id.
    const Case cases[] = {
        {"root|item", "id", {"1", "2", "3"}},
        {"root|item|sub", "k", {"x", "y", "z"}},
        {"root|other", "id", {"9"}},
        {"root", "id", {""}},
        {"item", "id", {}},          // the first name must be the root's
        {"root|text", "id", {}},     // text nodes are not elements
        {"root|comment", "id", {}},
        {"root|", "id", {}},
        {"", "id", {}},
        {"root|item|sub|none", "k", {}},
    };
    for (const Case& c : cases) {
        kite::ObjectArray* out = kite::ObjectArray::create();
        // The return value is true exactly when the query added something.
        EXPECT_EQ(f->queryNodesByName(c.path, out), !c.values.empty()) << c.path;
        EXPECT_EQ(column(out, c.attr), c.values) << c.path;
    }
    // The same objects come back each time.
    kite::ObjectArray* a = kite::ObjectArray::create();
    kite::ObjectArray* b = kite::ObjectArray::create();
    f->queryNodesByName("root|item", a);
    f->queryNodesByName("root|item", b);
    EXPECT_EQ(a->objectAtIndex(1), b->objectAtIndex(1));
    // The array is used again just below, so a query with a null path must leave its contents
    // alone.
    EXPECT_FALSE(f->queryNodesByName(nullptr, a));

    // A query below a node starts at its children.
    auto* second = dynamic_cast<QX_XmlNode*>(a->objectAtIndex(1));
    kite::ObjectArray* subs = kite::ObjectArray::create();
    // The path has no name for the starting node, unlike a query on the file, whose first name is
    // the root's.
    EXPECT_TRUE(second->queryNodesByName("sub", subs));
    EXPECT_EQ(column(subs, "k"), Strings({"x", "y"}));
}

TEST_F(XmlFile, FirstMatchQueryCollectsOneCopy) {
    writeScrambled("config/items.cb", kItems);
    kite::ObjectArray* out = kite::ObjectArray::create();
    // Unlike queryNodesByName, which finds 1, 2 and 3 for this path, the static helper stops at
    // the first match.
    EXPECT_TRUE(QX_XmlFile::readNodesFromFile("config/items.xml", "root|item", out));
    EXPECT_EQ(column(out, "id"), Strings({"1"}));
    // Depth first: the first item has no sub, so the search moves on to the second.
    kite::ObjectArray* sub = kite::ObjectArray::create();
    EXPECT_TRUE(QX_XmlFile::readNodesFromFile("config/items.xml", "root|item|sub", sub));
    EXPECT_EQ(column(sub, "k"), Strings({"x"}));
    // One array serves both failing calls, and the count afterwards shows that neither of them
    // added anything.
    kite::ObjectArray* none = kite::ObjectArray::create();
    EXPECT_FALSE(QX_XmlFile::readNodesFromFile("config/items.xml", "item", none));
    EXPECT_FALSE(QX_XmlFile::readNodesFromFile("config/items.xml", "", none));
    EXPECT_EQ(none->count(), 0u);

    // The libxml2 step on a caller's node copies what it finds.
    xmlDoc* doc = QX_XmlReader::readXml("config/items.xml");
    ASSERT_NE(doc, nullptr);
    kite::ObjectArray* copies = kite::ObjectArray::create();
    // The path begins with the name of the node passed in, here root, and not with that of a
    // child.
    EXPECT_TRUE(QX_XmlFile::readNodesFromXmlNode(xmlDocGetRootElement(doc), "root|other", copies));
    // Freeing the document before the result is read shows that the collected nodes do not point
    // into it.
    xmlFreeDoc(doc);
    EXPECT_EQ(column(copies, "id"), Strings({"9"}));
}

TEST_F(XmlFile, ChildrenKeepTextAndCommentNodes) {
    writePlain("config/items.xml", kItems);
    QX_XmlFile* f = QX_XmlFile::create("config/items.xml");
    ASSERT_NE(f, nullptr);
    auto* root = dynamic_cast<QX_XmlNode*>(f->getChilden()->objectAtIndex(0));
    ASSERT_NE(root, nullptr);
    // Eleven children: three items, the comment and the other element make five, and the line
    // breaks before, between and after them make six text nodes.
    EXPECT_EQ(names(root->getChilden()),
              Strings({"text", "item", "text", "comment", "text", "item", "text", "other", "text", "item", "text"}));
    auto* text = dynamic_cast<QX_XmlNode*>(root->getChilden()->objectAtIndex(0));
    EXPECT_FALSE(text->isElement());
    // A text node has an empty attribute array, not a null one.
    EXPECT_EQ(text->getAttributes()->count(), 0u);
    // Index 3 is the comment. Its content keeps the blanks next to the comment marks.
    EXPECT_STREQ(dynamic_cast<QX_XmlNode*>(root->getChilden()->objectAtIndex(3))->getContent(), " note ");

    auto* item = dynamic_cast<QX_XmlNode*>(root->getChilden()->objectAtIndex(1));
    kite::ObjectArray* attrs = item->getAttributes();
    ASSERT_EQ(attrs->count(), 2u);
    auto* first = dynamic_cast<QX_XmlAttribute*>(attrs->objectAtIndex(0));
    EXPECT_EQ(first->getName()->str(), "id");
    EXPECT_EQ(first->getValue()->str(), "1");
    // An attribute returns null for its children, whereas a childless node returns an empty array.
    // Code that walks both kinds has to check.
    EXPECT_EQ(first->getChilden(), nullptr);
}

TEST_F(XmlFile, AttributesAndChildLookup) {
    // libxml2 names text nodes "text", so an element of that name is told apart by isElement and
    // not by its name.
    writePlain("config/n.xml",
               "<root a=\"1\"><condition level=\"5\"/><plain><condition/></plain><bare/>"
               "<text>an element named text</text></root>");
    QX_XmlFile* f = QX_XmlFile::create("config/n.xml");
    ASSERT_NE(f, nullptr);
    auto* root = dynamic_cast<QX_XmlNode*>(f->getChilden()->objectAtIndex(0));
    ASSERT_NE(root, nullptr);

    // A missing attribute reads as an empty string and as 0, so callers need no null check, but
    // they cannot tell it from an empty one this way.
    kite::StringObject* missing = root->queryAttributeByName("nope");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->str(), "");
    EXPECT_EQ(missing->intValue(), 0);
    EXPECT_EQ(root->queryAttributeByName("a")->intValue(), 1);

    QX_XmlNode* cond = (*root)["condition"];
    // The operator returns the node itself when no child matches, so a result different from root
    // is the sign of a hit.
    EXPECT_NE(cond, root);
    EXPECT_EQ(cond->queryAttributeByName("level")->str(), "5");
    QX_XmlNode* plain = (*root)["plain"];
    QX_XmlNode* inner = (*plain)["condition"];  // a node without attributes finds its child too
    EXPECT_NE(inner, plain);
    EXPECT_EQ(inner->getName()->str(), "condition");
    EXPECT_EQ((*root)["text"]->isElement(), true);

    struct Miss {
        QX_XmlNode* node;
        const char* name;
        const char* shown;
    };
    QX_XmlNode* bare = (*root)["bare"];
    for (const Miss& m : {Miss{root, "absent", "absent"}, Miss{bare, "condition", "condition"},
                          Miss{root, nullptr, "(null)"}}) {
        kite::LogCapture log;
        // A miss gives back the node that was asked: for bare that is bare, not the top of the
        // document. A null name is a miss as well.
        EXPECT_EQ((*m.node)[m.name], m.node);
        EXPECT_TRUE(log.has(std::string("[Error:]no xmlnode named ") + m.shown + ",return the root instead"));
    }
}

TEST_F(XmlFile, OutsideInputIsParsedSafely) {
    // Entities are not substituted, external ones are not fetched and nested ones do not expand.
    std::string secret = writePlain("secret.txt", "TOP-SECRET");
    // Each entity is ten times the one before: a has 10 letters, b 100, c 1000 and d 10000, so a
    // full expansion of y would give 30000.
    writePlain("config/e.xml",
               "<!DOCTYPE root [\n"
               "<!ENTITY ext SYSTEM \"file://" + secret + "\">\n"
               "<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
               "]>\n"
               "<root v=\"&d;&amp;&#65;\"><x>&ext;</x><y>&d;&d;&d;</y></root>");
    QX_XmlFile* f = QX_XmlFile::create("config/e.xml");
    ASSERT_NE(f, nullptr);
    auto* root = dynamic_cast<QX_XmlNode*>(f->getChilden()->objectAtIndex(0));
    // The declared entity stays as the reference &d; while the predefined &amp; becomes & and the
    // character reference &#65; becomes A.
    EXPECT_EQ(root->queryAttributeByName("v")->str(), "&d;&A");
    kite::ObjectArray* xs = kite::ObjectArray::create();
    // The array must hold x before index 0 is read below.
    ASSERT_TRUE(f->queryNodesByName("root|x", xs));
    auto* x = dynamic_cast<QX_XmlNode*>(xs->objectAtIndex(0));
    for (unsigned int i = 0; i < x->getChilden()->count(); ++i) {
        auto* c = dynamic_cast<QX_XmlNode*>(x->getChilden()->objectAtIndex(i));
        EXPECT_EQ(std::string(c->getContent()).find("TOP-SECRET"), std::string::npos);
        EXPECT_EQ(c->getChilden()->count(), 0u);  // an entity reference shows no expansion
    }
}

TEST_F(XmlFile, NodesOutliveTheirFileAndCopiesTheirSource) {
    // Counted before the test creates objects. The block below ends before the final count, so
    // that keep has given up its nodes by then.
    long before = kite::Object::liveCount();
    {
        writePlain("config/items.xml", kItems);
        kite::RefPtr<kite::ObjectArray> keep = kite::ObjectArray::create();
        {
            QX_XmlFile* f = QX_XmlFile::create("config/items.xml");
            ASSERT_NE(f, nullptr);
            f->queryNodesByName("root|item", keep.get());
            kite::AutoreleasePool::drain();  // the file is gone, the nodes stay readable
        }
        EXPECT_EQ(column(keep.get(), "name"), Strings({"a", "b", "c"}));
        // The child query runs after the file has been drained, so children as well as attributes
        // must still be reachable from a kept node.
        kite::ObjectArray* subs = kite::ObjectArray::create();
        EXPECT_TRUE(dynamic_cast<QX_XmlNode*>(keep->objectAtIndex(2))->queryNodesByName("sub", subs));

        // The length is given in bytes: 9 for the opening tag, 4 for the child and 4 for the
        // closing tag.
        xmlDoc* doc = xmlReadMemory("<r k=\"v\"><c/></r>", 17, nullptr, "UTF-8", 0);
        ASSERT_NE(doc, nullptr);
        QX_XmlNode* copy = QX_XmlNode::create(xmlDocGetRootElement(doc));
        // The source document goes before the copy is read, so name, attributes and children must
        // all have been copied.
        xmlFreeDoc(doc);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getName()->str(), "r");
        EXPECT_EQ(copy->queryAttributeByName("k")->str(), "v");
        EXPECT_EQ(names(copy->getChilden()), Strings({"c"}));
        EXPECT_EQ(QX_XmlNode::create(nullptr), nullptr);
        // The copy and the query result are autoreleased and would still count as live without
        // this drain.
        kite::AutoreleasePool::drain();
    }
    EXPECT_EQ(kite::Object::liveCount(), before);
}

TEST_F(XmlFile, ManagerStoresOnlyWhenAsked) {
    writePlain("config/m.xml", "<m/>");
    QX_XmlManager* m = QX_XmlManager::getInstance();
    QX_XmlFile* once = m->loadXml("config/m.xml", false);
    ASSERT_NE(once, nullptr);
    // Loading with false returns the file but does not store it, so the manager does not know it.
    EXPECT_EQ(m->queryXmlFile("config/m.xml"), nullptr);
    QX_XmlFile* kept = m->loadXml("config/m.xml", true);
    // Takes away the pool's references. What remains of kept is the manager's single reference,
    // hence the retain count of 1 below.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(m->queryXmlFile("config/m.xml"), kept);
    // A stored file is returned even when the call does not ask for storing.
    EXPECT_EQ(m->loadXml("config/m.xml", false), kept);
    EXPECT_EQ(kept->retainCount(), 1u);
    EXPECT_EQ(m->loadXml("config/absent.xml", true), nullptr);
    // A failed load leaves no entry behind, although storing was requested.
    EXPECT_EQ(m->queryXmlFile("config/absent.xml"), nullptr);
    m->removeXml("config/m.xml");
    EXPECT_EQ(m->queryXmlFile("config/m.xml"), nullptr);
}

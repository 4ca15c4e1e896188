// Scrambles configuration tables into their shipped ".cb" form and back.
//
//   table_scrambler scramble <table.xml> [<out>]    (out defaults to the .cb sibling)
//   table_scrambler unscramble <table.cb> <out>
//   table_scrambler check <table>                   (parses it as the game does: .cb first)
#include <cstdio>
#include <cstring>
#include <libxml/tree.h>
#include <string>

#include "QX_Aescypt.h"
#include "QX_XmlFile.h"
#include "QX_XmlReader.h"
#include "kite/base/Log.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: table_scrambler scramble <table.xml> [<out>]\n"
                 "       table_scrambler unscramble <table.cb> <out>\n"
                 "       table_scrambler check <table.xml>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    const char* from = argv[2];
    if (command == "scramble" && argc <= 4) {
        std::string to;
        if (argc == 4) {
            to = argv[3];
        } else {
            QX_XmlFile::parseFileName(from, to);
        }
        return QX_Aescypt::encrypt_file(from, to.c_str()) == 1 ? 0 : 1;
    }
    if (command == "unscramble" && argc == 4) return QX_Aescypt::decrypt_file(from, argv[3]) == 1 ? 0 : 1;
    if (command == "check" && argc == 3) {
        xmlDoc* doc = QX_XmlReader::readXml(from);
        if (doc == nullptr) {
            std::printf("unreadable:%s\n", from);
            return 1;
        }
        std::printf("ok:%s root=%s\n", from, reinterpret_cast<const char*>(xmlDocGetRootElement(doc)->name));
        xmlFreeDoc(doc);
        return 0;
    }
    return usage();
}

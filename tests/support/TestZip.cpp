/*
 * Writes zip archives from a list of items and lists folder trees, so that a test can build an
 * archive and check what was unpacked. writeZip does the libzip work, zipBytes runs it on a
 * temporary file and reads the bytes back, and listTree sorts what the recursive walk collects. A
 * failed item discards the whole archive.
 */
#include "TestZip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace qxtest {

bool writeZip(const std::string& path, const std::vector<ZipItem>& items) {
    ::unlink(path.c_str());
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) {
        std::fprintf(stderr, "writeZip: cannot create %s (%d)\n", path.c_str(), error);
        return false;
    }
    bool ok = true;
    for (const ZipItem& item : items) {
        zip_int64_t index = -1;
        if (item.kind == ZipItem::Folder) {
            index = zip_dir_add(za, item.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // libzip frees the copy it is given with the source.
            void* copy = std::malloc(item.content.size() + 1);
            std::memcpy(copy, item.content.data(), item.content.size());
            zip_source_t* src = zip_source_buffer(za, copy, item.content.size(), 1);
            if (!src) {
                std::free(copy);
                ok = false;
                break;
            }
            index = zip_file_add(za, item.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
            // A successful add hands the source to the archive; after a failed one it still
            // belongs to this function and must be freed here.
            if (index < 0) zip_source_free(src);
        }
        if (index < 0) {
            std::fprintf(stderr, "writeZip: cannot add %s: %s\n", item.name.c_str(), zip_strerror(za));
            ok = false;
            break;
        }
        if (item.stored) zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        // Unix keeps type and permissions in the upper 16 bits of the external attributes, hence
        // the shift: a link's 0120777 is 0xA1FF and is stored as 0xA1FF0000. This type is what
        // marks a Link item, whose content is its target.
        const zip_uint32_t mode = item.kind == ZipItem::Link     ? (S_IFLNK | 0777)
                                  : item.kind == ZipItem::Folder ? (S_IFDIR | 0755)
                                                                 : (S_IFREG | 0644);
        zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    if (!ok) {
        zip_discard(za);
        return false;
    }
    // libzip writes the archive out on close, so write errors appear here; a failed close leaves
    // the handle open, and it has to be discarded.
    if (zip_close(za) != 0) {
        std::fprintf(stderr, "writeZip: cannot write %s: %s\n", path.c_str(), zip_strerror(za));
        zip_discard(za);
        return false;
    }
    return true;
}

// Gives an empty string when the temporary file or the zip cannot be made.
std::string zipBytes(const std::vector<ZipItem>& items) {
    char name[] = "/tmp/qx-zip-XXXXXX";
    int fd = ::mkstemp(name);
    if (fd < 0) return std::string();
    ::close(fd);
    std::string out;
    if (writeZip(name, items)) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out = s.str();
    }
    ::unlink(name);
    return out;
}

namespace {
void walk(const std::string& root, const std::string& relative, std::vector<std::string>& out) {
    DIR* d = ::opendir((root + relative).c_str());
    if (!d) return;
    while (struct dirent* e = ::readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        const std::string rel = relative + e->d_name;
        struct stat st;
        // lstat looks at the link itself, so a link to a folder is listed as "name@" and not
        // entered.
        if (::lstat((root + rel).c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) {
            out.push_back(rel + "@");
        } else if (S_ISDIR(st.st_mode)) {
            out.push_back(rel + "/");
            walk(root, rel + "/", out);
        } else {
            out.push_back(rel);
        }
    }
    ::closedir(d);
}
}  // namespace

std::vector<std::string> listTree(const std::string& folder) {
    std::vector<std::string> out;
    std::string root = folder;
    if (!root.empty() && root.back() != '/') root += '/';
    walk(root, "", out);
    // readdir promises no order, so sorting makes the list comparable with a fixed one.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace qxtest

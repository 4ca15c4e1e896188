// The local account file "account.xml" in the writable directory:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Signature>
//     <AccountInfo Account="..." Password="..." IsGuest="0|1" [ServerID="-1"]/>
//   </Signature>
//
// Password holds the password value of the login key, never a typed password:
// an account's password digest (32 lower-case hexadecimal digits), a guest's
// issued password, or the server list's stored password after an SDK login.
// These are credential equivalents: the file is written owner-only through a
// temporary file renamed over it, and nothing here logs its contents.
// Reading is lenient (recover mode) and never resolves entities or reaches the
// network.
#pragma once

#include <string>
#include <vector>

class QX_AccountFile {
public:
    struct Entry {
        std::string account;
        std::string password;
        bool guest = false;
    };

    static constexpr const char* kFileName = "account.xml";

    // The file's full path (writable directory + "account.xml").
    static std::string path();
    // Writes one AccountInfo; withServerId adds ServerID="-1". The bytes
    // written, or -1 on failure.
    static int write(const Entry& entry, bool withServerId);
    // The document text write() stores.
    static std::string serialize(const Entry& entry, bool withServerId);
    // Reads every AccountInfo child of the root, in order. False for a missing
    // file or one that gives no document.
    static bool read(std::vector<Entry>* entries);
    // As read(), from bytes in memory.
    static bool parse(const char* data, size_t size, std::vector<Entry>* entries);
    // 32 lower-case hexadecimal digits.
    static bool isDigest(const std::string& text);
};

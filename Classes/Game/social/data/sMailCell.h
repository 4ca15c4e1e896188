// One mail or battle report of a mail table.
//
// A report keeps its opponent in the sender fields, its flags byte both as
// the template id (its row of the mail description table) and as reportFlags,
// and its kind 7 (flags bit 4 set) or 8.
#pragma once

#include <string>

#include "ParamListParser.h"
#include "sMailReward.h"

struct sMailCell {
    unsigned long long uid = 0;
    int kind = 0;
    unsigned int senderRoleId = 0;
    std::string senderName;
    std::string text;
    unsigned int time = 0;
    unsigned short templateId = 0;
    ParamListParser params;
    sMailReward attachment;
    unsigned char reportFlags = 0;
    unsigned short reportValueA = 0;
    unsigned int reportValueB = 0;

    bool hasAttachment() const { return !attachment.items.empty() || !attachment.pets.empty(); }
    void clear() {
        uid = 0;
        kind = 0;
        senderRoleId = 0;
        senderName.clear();
        text.clear();
        time = 0;
        templateId = 0;
        params.removeList();
        attachment.items.clear();
        attachment.pets.clear();
        reportFlags = 0;
        reportValueA = 0;
        reportValueB = 0;
    }
};

/*
 * Turns a star number into a section title and, when the content is built, into a grid of icons;
 * setData must come first, since buildContent asks for the entries of the star kept there.
 */
#include "QX_NodeStarDeploy.h"

#include <cstdio>

#include "QX_DataShowPic.h"
#include "QX_NodePicIcon.h"
#include "QX_PetData.h"
#include "kite/base/ObjectArray.h"

QX_NodeStarDeploy::QX_NodeStarDeploy(const char* titlePattern, int iconKind, bool byShape)
    : titlePattern_(titlePattern), iconKind_(iconKind), byShape_(byShape) {}

void QX_NodeStarDeploy::setData(unsigned char star) {
    star_ = star;
    char text[64];
    std::snprintf(text, sizeof(text), titlePattern_, static_cast<int>(star));
    // title() returns a pointer into this member, so the text has to outlive the local buffer.
    title_ = text;
    setTitle(title_.c_str());
}

void QX_NodeStarDeploy::buildContent() {
    kite::ObjectArray* configured = kite::ObjectArray::create();
    configuredOfStar(configured, star_);
    kite::ObjectArray* shown = kite::ObjectArray::create();
    QX_DataShowPic::buildDisplayEntries(configured, collected(), byShape_, shown);
    setContent(QX_NodePicIcon::createGrid(shown, iconKind_));
}

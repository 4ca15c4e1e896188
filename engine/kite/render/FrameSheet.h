// The frame sheet: an XML property list that maps frame names to rectangles of
// one picture ("global.plist" beside "global.png").
//
// The reader takes the "frames" dictionary, each entry a dictionary with either
// "frame" ("{{x,y},{w,h}}"), "offset" ("{x,y}"), "rotated" (true/false) and
// "sourceSize" ("{w,h}"), or the older integer keys "x", "y", "width", "height",
// "offsetX", "offsetY", "originalWidth", "originalHeight". The picture comes from
// "metadata" / "textureFileName" (or "realTextureFileName"); without one it is
// the sheet's own name with ".png" in place of its extension. An entry that does
// not parse is logged and skipped; the other entries still load.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Geometry.h"

namespace kite {

struct FrameSheetEntry {
    std::string name;
    Rect rect;
    bool rotated = false;
    Point offset;
    Size sourceSize;
};

class FrameSheet {
public:
    // Parses a sheet held in memory; false (logged) when it is not a property list with frames.
    bool parse(const char* data, size_t size, const std::string& sheetName);
    // Reads and parses a file by its full path.
    bool parseFile(const std::string& path);

    const std::vector<FrameSheetEntry>& entries() const { return entries_; }
    const std::string& textureFile() const { return textureFile_; }

    // "{x,y}" / "{{x,y},{w,h}}" texts; false when malformed.
    static bool parsePoint(const std::string& text, Point* out);
    static bool parseRect(const std::string& text, Rect* out);

private:
    std::vector<FrameSheetEntry> entries_;
    std::string textureFile_;
};

}  // namespace kite

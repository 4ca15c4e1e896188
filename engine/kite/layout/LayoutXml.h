// The project's own XML form of a layout (files under res/, named like the
// layout they stand for, for example res/message_layer_title.ccbi).
//
//   <layout>
//     <timeline name="Default Timeline" duration="0.5" autoplay="true" next=""/>
//     <node kind="Layer" size="640,960">
//       <node kind="TtfLabel" member="m_title" text="标题" font="Helvetica" fontSize="24"
//             position="320,900" anchor="0.5,0.5" color="255,255,0"/>
//       <node kind="Menu">
//         <node kind="MenuItem" member="m_close" handler="onCloseClick" frame="close.png">
//           <property name="soundFile" value="sound/click2.mp3"/>
//         </node>
//       </node>
//       <node kind="ControlButton" handler="onOk" events="upInside">
//         <title state="normal">确定</title>
//       </node>
//       <node kind="NestedLayout" file="res/other_node.ccbi"/>
//     </node>
//   </layout>
//
// A layout has one root <node> and any number of <timeline>s. Node attributes:
// kind (a LayoutNodeKind name, default Node), class, member, target ("owner" or
// "root"), tag, z, position, anchor, ignoreAnchor, size, scale, scaleX, scaleY,
// visible, color ("r,g,b"), opacity, text, font, fontSize, dimensions, hAlign,
// vAlign (left/center/right, top/center/bottom or 0-2), placeholder, maxLength,
// frame, selectedFrame, disabledFrame, charMap, glyphSize, firstChar,
// direction (horizontal/vertical), viewSize, handler, handlerTarget, events
// (a comma list of down, upInside, upOutside), file. Pairs are "a,b".
// Anything malformed, and any unknown element or attribute, makes the whole
// layout invalid (logged with the file name); a layout is never half read.
#pragma once

#include <cstddef>
#include <string>

#include "kite/layout/LayoutModel.h"

namespace kite {

class LayoutXml {
public:
    // Parses a layout held in memory; false (logged, out untouched) when invalid.
    static bool parse(const char* data, size_t size, const std::string& name, LayoutDocument* out);
};

}  // namespace kite

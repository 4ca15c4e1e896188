// The player's head picture of the role header and the head chooser.
//
// Head id h: 0 is the default picture (the title's card frame: the male one
// when Sex is 1, else the female one); any other value is form h / 10,000,000
// of the pet template h mod 10,000,000 (its face picture). A form outside 1-3
// or a type id without template counts as "no pet template". The picture is
// loaded as an image and shown as a whole-image frame; when there is no pet
// template or the image does not load, the sprite frame named by the title's
// card frame is shown instead; without such a frame the sprite stays as it was.
//
// Beside NSGameHelper::setRoleIcon (which the role detail panel draws with):
// that one takes any Sex but 0 as male, shows the card frame of head 0 from
// the frame cache first, and gives up on a head without pet template; the
// header and the chooser take only Sex 1 as male, load the picture as an image
// first and fall back on the card frame's sprite frame.
#pragma once

class QX_PetTemplate;
namespace kite {
class Sprite;
}

class QX_RoleHeadPicture {
public:
    static constexpr unsigned int kShapeFactor = 10000000u;

    // The pet template of a head id (null for 0, a form outside 1-3 or an
    // unknown type id; no log line).
    static QX_PetTemplate* templateOf(unsigned int headId);
    // Shows the head on the sprite (see above). `logUnknown` writes the line
    // "玩家自定义头像获取ID错误 %d" for a head id without pet template. True when
    // the sprite changed.
    static bool show(kite::Sprite* sprite, unsigned int headId, unsigned char sex, unsigned char titleId,
                     bool logUnknown);
};

// The interface's icons, modelled in low poly and cut out: the coin (icons/coin), the earned and the
// missing star (icons/star_gold, icons/star_grey), the padlock (icons/lock) and the level-button tiles
// (levels/level_open, levels/level_furthest, levels/level_locked).
#pragma once

namespace art {

class Studio;

void RenderIcons(Studio& studio);

}  // namespace art

// The avatars: a thumbnail of every car, character and wheel of the content files, cut out, in
// cars/car_<id>, characters/char_<id> and wheels/wheel_<id>.
#pragma once

namespace art {

class Studio;

void RenderAvatars(Studio& studio);

}  // namespace art

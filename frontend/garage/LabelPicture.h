// The writing of a world-space label: one line of bold text as white ink whose alpha is the glyphs'
// coverage, on a transparent picture with half an em of margin round it. Painted on the CPU from the
// interface's fonts, so a label reads the same in a window, offscreen and in headless runs.
#pragma once

#include <string_view>

#include "engine/render/Image.h"

namespace Base::Brimwood {

/// `text` (UTF-8) at `pixelSize` (the em size in pixels): as wide as the text needs, never narrower than
/// it is tall.
engine::Image PaintLabel(std::string_view text, int pixelSize = 48);

}  // namespace Base::Brimwood

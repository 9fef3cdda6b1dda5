// Pictures of the game's places, rendered from the shipped level files: a picture of every season
// (seasons/season_<n>, from its first level) and the loading backgrounds (loading/loading_<n>: a country
// course, the city, a car jump).
#pragma once

namespace art {

class Studio;

void RenderScenery(Studio& studio);

}  // namespace art

// What a run ended in, for --report: the loaded scenes, the game state, the player's coins, stars,
// owned and chosen cars, characters and wheels, the unlocked modes and the open screens and popups.
#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace app {

/// {"scenes", "active_scene", "state", "coins", "total_stars", "car", "character", "wheel",
/// "owned_cars", "owned_characters", "owned_wheels" (by car id), "unlocked_modes", "screens", "popups"};
/// the player's fields are null when the game has no progress store (the sandbox).
nlohmann::ordered_json GameReport();

/// `base` (the level run's fields, or empty) with GameReport() after it, written atomically to `path`;
/// false (logged) when it could not be written.
bool WriteGameReport(const std::filesystem::path& path, nlohmann::ordered_json base);

}  // namespace app

// The interface's string tables, one per language, with the current language and its change event.
//
// Tables are assets/localization/<code>.json:
// {"name": "French", "enabled": true, "strings": {"mainMenu.play": "Jouer", …}}.
// A language is named by its code ("fr") or its name ("French", what the game's language buttons
// carry), case-insensitively; a regional code falls back to its language ("fr-CA", "fr_CA" → "fr").
// Disabled languages are not available. The current language starts as English. Get falls back to the
// English text, then to the key itself, logging each gap once. Tables are read on first use, and again
// when the assets folder changes or on Reload. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "en";

  /// Reads the tables again; the current language stays when it is still available, else English.
  static void Reload();
  /// Codes of the available languages, sorted.
  static std::vector<std::string> languages();

  /// The current language's code ("fr").
  static std::string currentLanguage();
  /// The current language's name ("French").
  static std::string currentLanguageName();
  /// Makes the language current; refused (false, logged) when it is not available. Raises
  /// onLanguageChanged() when the language changes.
  static bool SetLanguage(std::string_view language);
  static bool IsAvailable(std::string_view language);
  /// The code `language` resolves to, or "" when it is not available.
  static std::string Resolve(std::string_view language);

  /// The text of `key` in the current language (see the fallbacks above).
  static std::string Get(std::string_view key);
  static Event<>& onLanguageChanged();
};

}  // namespace engine

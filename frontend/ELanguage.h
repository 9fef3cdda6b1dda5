// The interface languages the language popup offers; a value's name is the language's name in the
// localisation tables.
#pragma once

#include <cstdint>
#include <string_view>

namespace Base::Brimwood {

enum class ELanguage : std::int32_t { None = 0, English = 1, French = 2, Japanese = 3, Spanish = 4 };

/// "English", "French", ...; "None" for None and unknown values.
std::string_view LanguageName(ELanguage language);

}  // namespace Base::Brimwood

// Locale-independent number texts for remote values: a decimal point whatever the device's locale, and
// only finite numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base::InvariantNumber {

/// White space around it, a sign, a decimal point and an exponent are allowed; NaN, infinity, a value
/// beyond float range, hex and anything left over are not.
std::optional<float> ParseFloat(std::string_view text);
/// The shortest text that reads back as `value`.
std::string FloatText(float value);
/// The double with the same shortest text, so 8.6f is offered to the service as 8.6, not 8.600000381.
double Widen(float value);

}  // namespace Base::InvariantNumber

// Placeholder; being written.
#include "platform/number_text.h"

namespace number_text {
std::optional<long double> TextToExtended(std::string_view, std::string_view) { return std::nullopt; }
std::string FormatFixed2(double, std::string_view) { return {}; }
}  // namespace number_text

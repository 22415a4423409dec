#pragma once

#include "Host/Vector.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

/// A time as it is shown and kept: to the thousandth of a second. Records are told apart at it.
double ShownTime(double seconds);
/// "1:05.500". Minutes are not folded into hours.
std::string FormatTime(double seconds);
/// "1:01:06"
std::string FormatTimeLong(double seconds);
/// "1:06"
std::string FormatTimeShort(double seconds);
std::string FormatVector(Vector vector);

/// Fills the placeholders of a translation ("%s", "%d", "%.2f", ...) with the arguments, as text. "%%" is "%".
/// A stray "%" stays, a placeholder without an argument shows nothing, and spare arguments are ignored.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments);

/// Rounds as the number would be shown.
double Round(double number, int decimals = 0);

/// Cuts at every match of a regular expression. An empty first piece and an empty last one are dropped.
std::vector<std::string> Split(const std::string& text, const std::string& separatorPattern);
/// Cuts at every plain divider and keeps every piece. None for an empty divider.
std::optional<std::vector<std::string>> Explode(std::string_view divider, std::string_view text);

} // namespace Korvane

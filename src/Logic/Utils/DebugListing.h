#pragma once

#include "Host/ConsoleService.h"
#include "Logic/Utils/Value.h"

#include <initializer_list>

namespace Korvane {

/// What an object tells the listings about itself: its numbers and its operations.
Table DescribeObject(std::string_view className, std::initializer_list<std::pair<std::string_view, double>> numbers,
                     std::initializer_list<std::string_view> operations);

void ListFunctions(ConsoleService& console, const Table& object);
/// Lists the members that are not operations.
void ListMembers(ConsoleService& console, const Table& object);

} // namespace Korvane

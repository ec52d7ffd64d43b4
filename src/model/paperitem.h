#pragma once

#include "model/recordtype.h"

#include <optional>

// A paper-size record's item at `position` (1 the width, 2 the height, in mm) as a
// number; nullopt when it holds anything else. Throws OutOfRangeError for a position
// outside the record and MissingFieldError for an unassigned item.
std::optional<double> paperItemNumber(const RecordType &papersize, int position);

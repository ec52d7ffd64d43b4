#pragma once

#include "base/errors.h"

// A section or option the drawing cannot turn into entities: a scale or grid spacing
// that is not a positive finite number, an index outside its list, a point without
// two finite values, a missing input record.
class DrawingInputError : public InvalidValueError
{
public:
    using InvalidValueError::InvalidValueError;
};

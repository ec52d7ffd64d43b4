/*
 * Gives the entities' base class its virtual destructor, defined out of line.
 */
#include "drawing/dcentities.h"

DCEntity::~DCEntity() = default;

#include "dcentities.h"

DCEntity::~DCEntity() = default;

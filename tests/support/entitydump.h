#pragma once

#include "drawing/dcentities.h"

#include <QStringList>

// A readable one-line text of a drawing entity, for tests and diagnostics: the tag,
// then every field that differs from a new entity of its class, in declaration order,
// as name=value (numbers as Python's repr, texts in double quotes, points as [x, y]).
// A null entry reads "null". Example:
//   Line startinsert=[120.0, 250.0] stopinsert=[360.0, 250.0] linetype=1 color=5
//        lineweight=0.0 layername="GridLine" description="Horizontal Grid Line" data="Elev. = 105.0 m."
QString dumpEntity(const DCEntityPtr &entity);

// One line per entry, in list order.
QStringList dumpEntities(const DCEntityList &entities);

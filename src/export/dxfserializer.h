#pragma once

#include "export/dxfdocument.h"

#include <QByteArray>
#include <QString>

// Writes a DxfDocument as an ASCII DXF R2000 (AC1015) file: the header, the classes,
// the nine symbol tables, the model and paper space blocks, the entities and the
// objects (root dictionary, groups, layouts, plot style names, multiline styles),
// each object with a unique handle and its owner's handle. Texts are encoded in the
// drawing's code page, reals as the shortest text that reads back the same.
class DxfSerializer
{
public:
    static QByteArray toBytes(const DxfDocument &document);

    // Writes the drawing whole or not at all: the bytes go to a save file as they are
    // made, and it takes the place of the file only once the drawing is written out.
    // Throws FileError (permissionDenied() for a refused access); an existing file is
    // then left as it was.
    static void saveAs(const DxfDocument &document, const QString &path);
};

#pragma once

#include <QByteArray>

class XmlElement;

// The element tree as UTF-8 text in the very layout of Qt's stream writer with auto
// formatting and an indent of two, without a declaration or a final line break:
// saved files keep their bytes. Characters XML 1.0 cannot hold are left out.
QByteArray writeXmlTree(const XmlElement &root);

#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The title-block captions of a document: pairs of [English caption, locale caption].
using CaptionPair = QPair<QString, QString>;
using CaptionPairs = QList<CaptionPair>;

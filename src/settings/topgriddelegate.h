#pragma once

class QObject;
class QStyledItemDelegate;

// The editor of the top grid column: numbers from -10000 to 10000, one decimal.
QStyledItemDelegate *createTopGridDelegate(QObject *parent);

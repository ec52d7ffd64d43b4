/*
 * Creates the delegate as a child of parent, which deletes it.
 */
#include "settings/topgriddelegate.h"

#include <QStyledItemDelegate>

QStyledItemDelegate *createTopGridDelegate(QObject *parent)
{
    return new QStyledItemDelegate(parent);
}

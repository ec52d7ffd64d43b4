#include "table/editgrounddoubledelegate.h"

#include "table/theeditor.h"

EditGroundDoubleDelegate::EditGroundDoubleDelegate(double dmin, double dmax, int decimal, QObject *parent)
    : QStyledItemDelegate(parent), m_dmin(dmin), m_dmax(dmax), m_decimal(decimal)
{
}

QWidget *EditGroundDoubleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    const int kind = index.row() % 6;
    if (kind >= 1 && kind <= 4)
        return new TheEditor(m_dmin, m_dmax, m_decimal, parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void EditGroundDoubleDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!TheEditor::writeNumber(editor, model, index))
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool EditGroundDoubleDelegate::eventFilter(QObject *object, QEvent *event)
{
    TheEditor::explainRefusal(object, event);
    return QStyledItemDelegate::eventFilter(object, event);
}

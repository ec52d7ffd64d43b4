#include "table/editcolumndoubledelegate.h"

#include "table/theeditor.h"

EditColumnDoubleDelegate::EditColumnDoubleDelegate(int col, double dmin, double dmax, int decimal,
                                                   QObject *parent)
    : QStyledItemDelegate(parent), m_dcol(col), m_dmin(dmin), m_dmax(dmax), m_decimal(decimal)
{
}

QWidget *EditColumnDoubleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    if (index.column() == m_dcol)
        return new TheEditor(m_dmin, m_dmax, m_decimal, parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void EditColumnDoubleDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!TheEditor::writeNumber(editor, model, index))
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool EditColumnDoubleDelegate::eventFilter(QObject *object, QEvent *event)
{
    TheEditor::explainRefusal(object, event);
    return QStyledItemDelegate::eventFilter(object, event);
}

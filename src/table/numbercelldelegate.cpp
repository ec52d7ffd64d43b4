/*
 * Gives number cells a TheEditor and routes creation, commit, refused keys and closing through it.
 * Cells that isNumberCell turns down, and editors of another type, get the QStyledItemDelegate
 * behaviour. When submit takes a value, it emits commitData before closeEditor, because the value
 * must be read while the editor still exists.
 */
#include "table/numbercelldelegate.h"

#include "table/editorshortcuts.h"
#include "table/theeditor.h"

NumberCellDelegate::NumberCellDelegate(double dmin, double dmax, int decimal, QObject *parent)
    : QStyledItemDelegate(parent), m_dmin(dmin), m_dmax(dmax), m_decimal(decimal)
{
}

QWidget *NumberCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    if (isNumberCell(index))
        return new TheEditor(m_dmin, m_dmax, m_decimal, parent);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void NumberCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // A false return means that the number was not written here, and the base class then does the
    // commit.
    if (!TheEditor::writeNumber(editor, model, index))
        QStyledItemDelegate::setModelData(editor, model, index);
}

void NumberCellDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (auto *number = qobject_cast<TheEditor *>(editor))
        number->sayWhyOnClose();
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool NumberCellDelegate::submit(QWidget *editor)
{
    if (auto *number = qobject_cast<TheEditor *>(editor)) {
        if (number->holdsRefusedTyping()) {
            number->sayWhyRefused();
            return false;
        }
        // Nothing typed means nothing to commit, so opening a cell and submitting it leaves its
        // text as it was.
        if (!number->typedInto()) {
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    return true;
}

bool NumberCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (editorshortcuts::leaveToWindow(event))
        return true;
    TheEditor::explainRefusal(object, event);
    return QStyledItemDelegate::eventFilter(object, event);
}

#pragma once

#include <QStyledItemDelegate>

// The editor of a caption cell: the default line edit, refusing a comma, typed or
// pasted. The settings file keeps the captions as comma-joined lists,
// so one comma would shift every later caption at the next start.
class CaptionCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
};

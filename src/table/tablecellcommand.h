#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QUndoCommand>

class InputTableWidget;

// What the commands that edit cells of a table keep: the table, a description (also
// the step's undo text, which the Edit menu shows), the selected ranges of the
// moment the command was made (the first is the one acted on) and the texts saved for
// undo, one list per row from the range's left column.
class TableCellCommand : public QUndoCommand
{
public:
    TableCellCommand(InputTableWidget *tableWidget, const QList<QTableWidgetSelectionRange> &selected,
                     const QString &desc);

    const QString &description() const { return m_description; }
    const QList<QTableWidgetSelectionRange> &selected() const { return m_selected; }
    const QList<QStringList> &matrix() const { return m_matrix; }

protected:
    // The range acted on, or null when nothing was selected.
    const QTableWidgetSelectionRange *range() const;
    // Writes every saved text back from the range's top-left cell.
    void restoreMatrix();

    QPointer<InputTableWidget> m_tableWidget;
    QString m_description;
    QList<QTableWidgetSelectionRange> m_selected;
    QList<QStringList> m_matrix;
};

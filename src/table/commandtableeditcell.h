#pragma once

#include <QPointer>
#include <QString>
#include <QUndoCommand>

class InputTableWidget;

// A text typed into one cell through its editor, as an undo step of its own: undo puts
// back the text the cell held, redo the typed one.
class CommandTableEditCell : public QUndoCommand
{
public:
    CommandTableEditCell(InputTableWidget *tableWidget, int row, int col, const QString &before,
                         const QString &after);
    void redo() override { write(m_after); }
    void undo() override { write(m_before); }

    int row() const { return m_row; }
    int col() const { return m_col; }

private:
    void write(const QString &text);

    QPointer<InputTableWidget> m_tableWidget;
    int m_row;
    int m_col;
    QString m_before;
    QString m_after;
};

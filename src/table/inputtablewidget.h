#pragma once

#include "model/crosssection.h"
#include "table/celleditingtable.h"

#include <QList>
#include <QPointF>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QUndoCommand>

#include <memory>

#include <functional>
#include <optional>

class ItemPass;
class QClipboard;
class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;
class QUndoStack;

// The transposed sheet in which the sections of one sheet are typed and edited. Section
// k takes rows 6k..6k+5: name, paper X, paper Y (column 0), offsets and elevations (one
// point a column), and an empty separator row. Every edit is a command on the shared
// undo stack: those of many cells at once, and a text typed into one cell or cleared
// from it with the Delete key, so that undo and redo never lose what was typed.
class InputTableWidget : public CellEditingTable
{
    Q_OBJECT
    Q_PROPERTY(int numRows READ numRows)
public:
    // The vertical labels of one section block; the first becomes "Section # k".
    static const QStringList Row_Headers;
    static constexpr int maximum_columns = 1000;
    static constexpr int default_rows = 36;

    // The stack stands for the main window's; not owned. The table has no Qt parent
    // until the main window places it.
    InputTableWidget(QUndoStack *undoStack, double ratio);
    ~InputTableWidget() override;

    // Lays the whole sheet out afresh: labels, sizes, a new empty item in every cell
    // with the attributes of its kind, fonts, header style, focus, current cell (0, 0).
    void formatRowsAndColumns(double ratio);
    // Renames every entry at a multiple of 6 that contains "Section" to "Section # n";
    // changes the list in place and returns it.
    static QStringList &updateSectionHeaders(QStringList &oldrowheads);
    int numRows() const { return rowCount(); }

    // The cell-kind rule over all rows, giving an item to cells without one.
    void resetAttributesAllCells();
    // The rule over all rows; every cell must hold an item.
    void disableAllRanges();
    // A fresh empty item of its kind in every cell from startrow on.
    void disableDefinedRanges(int startrow);

    // Writes sections into blocks 0, 1, ... after resetting every cell's attributes;
    // sections beyond the last block and points beyond the last column fall away.
    void setAllSections(const CrossSectionList &sections);
    // Reads the first numsec blocks as new sections keyed 0..numsec-1. Throws
    // SectionReadError for a point that is no number, a block the table lacks or a
    // name or paper cell without an item.
    CrossSectionList getAllSections(int numsec) const;
    // Section num (from 0) as getAllSections reads it; throws as it does.
    CrossSectionPtr getSection(int num) const;
    // The columns of one section block whose values getAllSections does not read: the
    // points end at the first column with a blank offset or elevation, so a value there
    // or beyond is shown but never stored.
    struct UnreadColumns {
        int section = 0;      // from 0
        QString label;        // "Section # n"
        QString name;         // the name typed in the block
        QList<int> columns;   // from 0, ascending
    };
    // The blocks among the first numsec that hold such values, in order; never throws.
    QList<UnreadColumns> unreadValues(int numsec) const;
    // Copies layout positions (millimetres; orgcls[layout column][layout row]) into the
    // paper cells in centimetres, down each layout column in turn, as one undo step
    // ("Copy section positions"); nothing is pushed when no cell changes.
    void updatePaperPos(int rows, int cols, const QList<QList<QPointF>> &orgcls);
    // That copy as a command not yet pushed (a child of parent when given); null when
    // it would change no cell.
    QUndoCommand *paperPosCommand(int rows, int cols, const QList<QList<QPointF>> &orgcls,
                                  QUndoCommand *parent = nullptr);
    // A paper cell's text for a position in millimetres.
    static QString paperPosText(double millimetres);
    // Where a cell lies, as messages name it: "Section # 2, Elevation(m.) column 5".
    static QString cellPlace(int row, int col);

    // Adds or removes numsec section blocks at the end as one undo step together with
    // the section count field and, when given, the companion step, which carries what
    // belongs to the blocks outside the table. Nothing happens for numsec < 1, a field
    // that holds no whole number, or a removal that would leave no block.
    void addRows(QLineEdit *lineWidget, int numsec, std::unique_ptr<QUndoCommand> companion = {});
    void removeRows(QLineEdit *lineWidget, int numsec, std::unique_ptr<QUndoCommand> companion = {});

    QUndoStack *undoStack() const { return m_undoStack; }
    double ratio() const { return m_ratio; }
    const QStringList &rowHeaders() const { return m_rowHeaders; }
    QClipboard *clip() const { return m_clip; }
    // The menu of the latest context-menu request, or null.
    QMenu *menu() const { return m_menu; }

public slots:
    void copyToClipboard();
    void pasteFromClipboard();
    void cutToClipboard();
    // Clears the selection range as an undoable step (Qt's clearContents stays as is).
    void clearSelectedContents();
    void insertCells();
    void deleteCells();

signals:
    void needsaveevent(int changed);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

protected slots:
    // A committed edit that changes the cell's text becomes an "Edit cell" step.
    void commitData(QWidget *editor) override;
    // An editor taken before its own commit came (Enter queues it) is gone by then: its
    // late commit and close are dropped.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class CommandTableAddRows;
    friend class CommandTableRemoveRows;
    friend class CommandTableClearCell;

    void forgetFreshRows() { m_freshFrom = -1; }

    void InitUI(double ratio);
    // Labels for the given number of blocks.
    void setBlockLabels(int blocks);
    // Labels for every row, as the row count changes.
    void relabelRows();
    void setRowHeights(int first, int last, double ratio);
    // Fresh items for rows startrow..rowCount()-1. addedLook adds the look of added
    // rows; saved texts (rows from startrow, null texts skipped) become plain items.
    void fillFreshRows(int startrow, bool addedLook, const QList<QStringList> *saved = nullptr);
    // The texts of rows startrow..rowCount()-1 as fillFreshRows takes them back: one list
    // per row up to its last cell with a text, empty cells as null texts; an empty list
    // when none of the rows holds a text.
    QList<QStringList> savedRowTexts(int startrow) const;
    void pushCellCommand(QUndoCommand *command);

    void setGridSection(int numsec, const CrossSection &section, ItemPass &pass);
    void setSectionName(int nums, const QString &name, ItemPass &pass);
    void setPaperPos(int nums, const CrossSection &sec, ItemPass &pass);
    void setSectionPoints(int nums, const CrossSection &sec, ItemPass &pass);
    void setItemGridPoints(int row, int col, double offset, double elev, ItemPass &pass);
    QString getSectionName(int num) const;
    PaperPosition getPaperPos(int num) const;
    SectionPoints getSectionPoints(int num) const;

    QUndoStack *m_undoStack;
    const QStringList m_rowHeaders;
    QClipboard *m_clip;
    double m_ratio;
    QPointer<QMenu> m_menu;
    QList<QPointer<QAction>> m_menuActions;
    // Rows from this one on hold the items that adding sections made, untouched since;
    // -1 when there are none. The next pass of the cell-kind rule may skip the rows
    // that it would not change.
    int m_freshFrom = -1;
};

#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// What a user can change in the controls under one widget: the texts of line edits,
// checkable buttons, the current entry of combo boxes and the cells of table widgets.
// Restoring sets each control back with its signals live, so whatever follows a
// control (an edit enabled by its check box, a label computed from two edits) follows
// again.
class FieldSnapshot
{
public:
    FieldSnapshot();
    ~FieldSnapshot();
    FieldSnapshot(const FieldSnapshot &) = delete;
    FieldSnapshot &operator=(const FieldSnapshot &) = delete;

    // Replaces the snapshot with the controls under root as they are now.
    void take(QWidget *root);
    // Puts every control that still exists back; nothing before take or after clear.
    void restore() const;
    void clear();

private:
    struct Table;

    QList<QPair<QPointer<QAbstractButton>, bool>> m_buttons;
    QList<QPair<QPointer<QComboBox>, int>> m_combos;
    QList<QPair<QPointer<QLineEdit>, QString>> m_edits;
    std::vector<std::unique_ptr<Table>> m_tables;
};

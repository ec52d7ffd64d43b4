#include "ui/fieldsnapshot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

struct FieldSnapshot::Table
{
    QPointer<QTableWidget> table;
    int rows = 0;
    int columns = 0;
    // Row by row; null where the cell had no item.
    std::vector<std::unique_ptr<QTableWidgetItem>> cells;
};

namespace {

// A line edit inside a combo box, spin box or item view is that control's editor: its
// text belongs to the control, and a cell editor lives only while a cell is edited.
bool isPartOfAnotherControl(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up) ||
            qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

void setChecked(QAbstractButton *button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    // The checked radio button of a group cannot be unchecked by itself: that happens
    // only when the snapshot had none of the group checked.
    const bool exclusive = button->autoExclusive();
    if (!checked && exclusive)
        button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

} // namespace

FieldSnapshot::FieldSnapshot() = default;
FieldSnapshot::~FieldSnapshot() = default;

void FieldSnapshot::take(QWidget *root)
{
    clear();
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            m_buttons.append({button, button->isChecked()});
    }
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        m_combos.append({combo, combo->currentIndex()});
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        if (!isPartOfAnotherControl(edit, root))
            m_edits.append({edit, edit->text()});
    }
    for (QTableWidget *widget : root->findChildren<QTableWidget *>()) {
        auto table = std::make_unique<Table>();
        table->table = widget;
        table->rows = widget->rowCount();
        table->columns = widget->columnCount();
        for (int row = 0; row < table->rows; ++row) {
            for (int column = 0; column < table->columns; ++column) {
                const QTableWidgetItem *cell = widget->item(row, column);
                table->cells.emplace_back(cell ? cell->clone() : nullptr);
            }
        }
        m_tables.push_back(std::move(table));
    }
}

void FieldSnapshot::restore() const
{
    // Checked buttons first: an exclusive group unchecks the others as they turn on.
    for (const bool checked : {true, false}) {
        for (const auto &[button, wasChecked] : m_buttons) {
            if (button && wasChecked == checked)
                setChecked(button, checked);
        }
    }
    for (const auto &[combo, index] : m_combos) {
        if (combo && index < combo->count())
            combo->setCurrentIndex(index);
    }
    for (const std::unique_ptr<Table> &table : m_tables) {
        QTableWidget *widget = table->table;
        if (!widget)
            continue;
        widget->setRowCount(table->rows);
        widget->setColumnCount(table->columns);
        auto cell = table->cells.cbegin();
        for (int row = 0; row < table->rows; ++row) {
            for (int column = 0; column < table->columns; ++column, ++cell) {
                if (*cell)
                    widget->setItem(row, column, (*cell)->clone());
                else
                    delete widget->takeItem(row, column);
            }
        }
    }
    for (const auto &[edit, text] : m_edits) {
        if (edit && edit->text() != text)
            edit->setText(text);
    }
}

void FieldSnapshot::clear()
{
    m_buttons.clear();
    m_combos.clear();
    m_edits.clear();
    m_tables.clear();
}

#pragma once

#include <QStyledItemDelegate>

// Item delegate for a table with one numeric column: the cells of column `col` get the
// numeric editor, every other cell the standard one.
class EditColumnDoubleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    EditColumnDoubleDelegate(int col, double dmin, double dmax, int decimal, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // The numeric editor hands over the number it reads, in the form the cells hold.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    int dcol() const { return m_dcol; }
    double dmin() const { return m_dmin; }
    double dmax() const { return m_dmax; }
    int decimal() const { return m_decimal; }

protected:
    // Lets a numeric editor say why a commit key is refused before the base filter eats it.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    const int m_dcol;
    const double m_dmin;
    const double m_dmax;
    const int m_decimal;
};

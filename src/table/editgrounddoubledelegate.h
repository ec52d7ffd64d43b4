#pragma once

#include <QStyledItemDelegate>

// Item delegate of the section tables: the paper X, paper Y, offset and elevation rows
// of every six-row section block get the numeric editor, the name and separator rows
// the standard one. The row decides; the column plays no part.
class EditGroundDoubleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    EditGroundDoubleDelegate(double dmin, double dmax, int decimal, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // The numeric editor hands over the number it reads, in the form the cells hold.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    double dmin() const { return m_dmin; }
    double dmax() const { return m_dmax; }
    int decimal() const { return m_decimal; }

protected:
    // Lets a numeric editor say why a commit key is refused before the base filter eats it.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    const double m_dmin;
    const double m_dmax;
    const int m_decimal;
};

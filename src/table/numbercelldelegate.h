#pragma once

#include <QStyledItemDelegate>

// An item delegate whose number cells get the numeric editor (TheEditor) with the
// delegate's limits and decimals, and every other cell the standard one. A subclass
// says which cells hold numbers. The numeric editor hands over the number it reads, in
// the form the cells hold, and says why a commit key is refused.
class NumberCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    NumberCellDelegate(double dmin, double dmax, int decimal, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // A numeric editor that closes on a typed text the cell will not take says why.
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // Takes what an open editor holds as Enter does: commits its text to the view and
    // closes it; an editor the user typed nothing into just closes. A typed text the
    // cell will not take keeps the editor open and says why there: false.
    bool submit(QWidget *editor);

    double dmin() const { return m_dmin; }
    double dmax() const { return m_dmax; }
    int decimal() const { return m_decimal; }

protected:
    virtual bool isNumberCell(const QModelIndex &index) const = 0;
    // Lets the window's shortcuts through while an editor is open, and a numeric editor
    // say why a commit key is refused before the base filter eats it.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    const double m_dmin;
    const double m_dmax;
    const int m_decimal;
};

#pragma once

#include <QLineEdit>

#include <optional>

class QAbstractItemModel;
class QFocusEvent;
class QModelIndex;

// The numeric cell editor: a line edit that takes only a decimal number within
// [dmin, dmax] with at most `decimal` digits after the point. The text stays as typed,
// commas included, and is read on commit by the rule of tablecells::plainNumberText,
// so "2,75" and "1,250.75" reach the cell as "2.75" and "1250.75"; the limits hold
// for the number read.
class TheEditor : public QLineEdit
{
    Q_OBJECT
public:
    TheEditor(double dmin, double dmax, int decimal, QWidget *parent = nullptr);

    // The text as the cell holds it; nullopt while the text is no acceptable number.
    std::optional<QString> numberText() const;
    // What a delegate's setModelData does with one of these editors: writes its number
    // text, or nothing while the text is no acceptable number. False, with nothing
    // written, for any other editor.
    static bool writeNumber(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index);

protected:
    // Reports the end of editing whatever the text; the delegate decides what is kept.
    void focusOutEvent(QFocusEvent *event) override;
};

#pragma once

#include <QLineEdit>

class QFocusEvent;

// The numeric cell editor: a line edit that takes only a decimal number within
// [dmin, dmax] with at most `decimal` digits after the point. The point is "." and
// group separators are refused whatever the user's locale, since cell texts are read
// back as plain numbers.
class TheEditor : public QLineEdit
{
    Q_OBJECT
public:
    TheEditor(double dmin, double dmax, int decimal, QWidget *parent = nullptr);

protected:
    // Reports the end of editing whatever the text; the delegate decides what is kept.
    void focusOutEvent(QFocusEvent *event) override;
};

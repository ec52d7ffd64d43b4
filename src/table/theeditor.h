#pragma once

#include <QLineEdit>

class QFocusEvent;

// The numeric cell editor: a line edit that takes only a decimal number within
// [dmin, dmax] with at most `decimal` digits after the point. The point is "." whatever
// the user's locale, since cell texts are read back as plain numbers; a comma typed
// becomes the point, and there are no group separators.
class TheEditor : public QLineEdit
{
    Q_OBJECT
public:
    TheEditor(double dmin, double dmax, int decimal, QWidget *parent = nullptr);

protected:
    // Reports the end of editing whatever the text; the delegate decides what is kept.
    void focusOutEvent(QFocusEvent *event) override;
};

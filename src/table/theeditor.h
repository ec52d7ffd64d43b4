#pragma once

#include <QLineEdit>

#include <optional>

class QAbstractItemModel;
class QEvent;
class QFocusEvent;
class QHideEvent;
class QModelIndex;

// The numeric cell editor: a line edit that takes only a decimal number within
// [dmin, dmax] with at most `decimal` digits after the point. The text stays as typed,
// commas included, and is read on commit by the rule of tablecells::plainNumberText,
// so "2,75" and "1,250.75" reach the cell as "2.75" and "1250.75"; the limits hold
// for the number read. A commit key (Enter, Tab) on a text the cell will not take
// leaves the editor open and says why, with the limits, in a tip at the editor and in
// the status bar of a main window that has one.
class TheEditor : public QLineEdit
{
    Q_OBJECT
public:
    TheEditor(double dmin, double dmax, int decimal, QWidget *parent = nullptr);
    ~TheEditor() override;

    // The text as the cell holds it; nullopt while the text is no acceptable number.
    std::optional<QString> numberText() const;
    // What a delegate's setModelData does with one of these editors: writes its number
    // text, or nothing while the text is no acceptable number. False, with nothing
    // written, for any other editor.
    static bool writeNumber(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index);

    // Why the cell will not take the text, with the limits, as said while the editor is
    // open; empty when it will.
    QString refusal() const;
    // The same, as said once the editor has closed and the cell kept its old value.
    QString refusalOnClose() const;
    // What a delegate's event filter does first with an event for its editor: on a
    // commit key that the delegate will refuse, one of these editors says why. The
    // delegate eats that key, so the editor itself never sees it. Escape is noted: the
    // old value is then kept by the user's choice.
    static void explainRefusal(QObject *editor, const QEvent *event);
    // Whether the user typed into the editor since it opened.
    bool typedInto() const { return m_typed; }
    // Whether the user typed a text the cell will not take.
    bool holdsRefusedTyping() const { return m_typed && !hasAcceptableInput(); }
    // Says why the cell will not take the text, at the editor and in the status bar, as a
    // commit key does.
    void sayWhyRefused();
    // What a delegate does as this editor closes: when the edit ended some other way
    // than Escape on a typed text the cell will not take (a click on another cell, the
    // keyboard taken elsewhere), says why in the status bar, and in a tip where the cell
    // is once the mouse buttons are up, since the editor and its own tip are gone.
    void sayWhyOnClose();
    // The edit ends by the user's choice to keep the old value (Escape, or Cancel on the
    // window): nothing is said as the editor closes.
    void keepOldValue() { m_escaped = true; }

protected:
    // Reports the end of editing whatever the text; the delegate decides what is kept.
    void focusOutEvent(QFocusEvent *event) override;
    // A closed editor takes its explanation with it.
    void hideEvent(QHideEvent *event) override;

private:
    // Why the cell will not take the text, ending with what the user can do now.
    QString refusal(const QString &nextStep) const;
    void showRefusal(const QString &reason);
    void withdrawRefusal();

    const double m_dmin;
    const double m_dmax;
    const int m_decimal;
    // The explanation shown, while it may still be on screen.
    QString m_shown;
    // Escape ended the edit: the user chose the old value.
    bool m_escaped = false;
    // Kept apart from isModified(), which the standard delegate resets with its fixup.
    bool m_typed = false;
};

#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPushButton>
#include <QTest>

// The ways a user ends a dialog: its OK or Cancel button, the Escape key, or the
// window's close button.
enum class Dismissal { Ok, Cancel, Escape, CloseButton };
Q_DECLARE_METATYPE(Dismissal)

namespace dismissdialog {

// Ends a shown dialog as the user would. The buttons are those of the dialog's button
// box; Escape goes to the control that has the keyboard, as a key press does.
inline void dismiss(QDialog &dialog, Dismissal how)
{
    switch (how) {
    case Dismissal::Ok:
    case Dismissal::Cancel: {
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QPushButton *button = box->button(how == Dismissal::Ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case Dismissal::Escape: {
        QWidget *focus = dialog.focusWidget();
        QTest::keyClick(focus ? focus : &dialog, Qt::Key_Escape);
        break;
    }
    case Dismissal::CloseButton:
        // What the title bar's close button asks of the window.
        dialog.close();
        break;
    }
}

// Every way of ending a dialog, with a name for a data row.
inline QList<QPair<QByteArray, Dismissal>> ways(bool withOk = true)
{
    QList<QPair<QByteArray, Dismissal>> all = {
        {"Cancel button", Dismissal::Cancel}, {"Escape", Dismissal::Escape}, {"close button", Dismissal::CloseButton}};
    if (withOk)
        all.append({"OK", Dismissal::Ok});
    return all;
}

// One data row per way of ending the dialog, in a column named "how".
inline void addRows(bool withOk = true)
{
    QTest::addColumn<Dismissal>("how");
    for (const auto &[name, how] : ways(withOk))
        QTest::newRow(name.constData()) << how;
}

} // namespace dismissdialog

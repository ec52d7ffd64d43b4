#pragma once

#include "model/recordtable.h"

#include <QDialog>
#include <QPointer>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Page Setup": the paper of the drawing sheet, one of A0 to A3 or a custom size in
// millimetres. The dialog's state is the checked button and the two edit texts; the
// shared paper-size record is filled from them only by getValues. Cancel, Escape and
// the close button put the state back as it was when the dialog was shown.
class PageSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // parent is the main window; it is kept but not made the Qt parent, so the dialog
    // is a top-level window of its own. getValues fills records.PaperSizeRec.
    explicit PageSetupDialog(QWidget *parent = nullptr,
                             RecordTable &records = RecordTable::instance());

    // Size 1 to 4 checks A0 to A3 and leaves the edits' texts; 5 checks the custom
    // size and shows Width and Height as held ("420" for 420, "420.0" for 420.0); any
    // other Size, or none, changes nothing.
    void setValues(const RecordType &papersize);

    // Writes the chosen paper into the shared paper-size record and returns that very
    // record: integers for A0 to A3, reals for a custom size. A custom width or height
    // that is not a finite number above zero leaves Size, Width and Height as they were.
    RecordType &getValues();

private slots:
    void onAccepted();
    void onRejected();
    void radA0Clicked(bool enabled);
    void radA1Clicked(bool enabled);
    void radA2Clicked(bool enabled);
    void radA3Clicked(bool enabled);
    void radUserClicked(bool enabled);

private:
    void InitUI();
    void toggledCustom(bool tog);
    // The custom size as typed, when both texts are finite numbers above zero.
    bool customSize(double *width, double *height) const;

    QPointer<QWidget> m_parent;
    RecordTable &m_records;
    QRadioButton *radA0 = nullptr;
    QRadioButton *radA1 = nullptr;
    QRadioButton *radA2 = nullptr;
    QRadioButton *radA3 = nullptr;
    QRadioButton *radUser = nullptr;
    QLineEdit *widEdit = nullptr;
    QLineEdit *hiEdit = nullptr;
    QLabel *pasizeLab = nullptr;
    QLabel *printLab = nullptr;
    QDialogButtonBox *btns = nullptr;
};

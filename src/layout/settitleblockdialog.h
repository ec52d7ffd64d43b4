#pragma once

#include "files/captionpairs.h"
#include "model/recordtype.h"
#include "titleblock/titleblockfields.h"

#include <QDialog>
#include <QList>
#include <QUndoStack>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class MapTitleBlockWidget;

// "Set Title Block": the fourteen project texts that the title block prints, the
// choice of locale captions, and the 27 English and locale captions. The dialog
// holds the caller's project information record and writes it only in getValues.
// Cancel, Escape and the close button put the texts, the check box and the captions
// back as they were when the dialog was shown.
class SetTitleBlockDialog : public QDialog
{
    Q_OBJECT

public:
    // What getValues hands back: the caption pairs, the same captions by key, and the
    // dialog's own project information record (the caller's record, not a copy).
    struct Values
    {
        CaptionPairs maptexts;
        TitleCaptionMap mapdct;
        RecordType &projinfo;
    };

    // parent is the main window; it is not made the Qt parent (the dialog is a
    // top-level window). ratio is the screen ratio: it scales the window, the caption
    // columns and picks the icon.
    SetTitleBlockDialog(QWidget *parent, const CaptionPairs &maptexts, RecordType &projinfo,
                        double ratio);
    ~SetTitleBlockDialog() override;

    // Shows the fourteen texts of info as stored and checks "Use custom locale
    // language" when LocaleLang is the number -1. The captions are not touched.
    void setValues(const RecordType &info);

    // Shows a document's captions in the caption table (pair i in row i; rows without
    // a pair take their defaults). Emits nothing.
    void setCaptions(const CaptionPairs &pairs);

    // Copies the fourteen texts as shown and LocaleLang (-1 checked, 0 not) into the
    // held record and returns it with the captions as the table holds them.
    Values getValues();

    QUndoStack &undoStack() { return m_undoStack; }
    MapTitleBlockWidget *captionTable() const { return maptb; }

signals:
    void needsaveevent(int changed);

private slots:
    void textChanged(const QString &txt);
    void storeFieldText();
    void onAccepted();
    void onRejected();
    void defaultmap();

private:
    struct Field
    {
        const char *label;
        const char *member;
        const char *recordField;
        int row;
        int column;
    };
    static const QList<Field> &fields();

    void initUI(double ratio);
    QLineEdit *editFor(const char *recordField) const;

    RecordType &projinfo;
    CaptionPairs maptexts;
    TitleCaptionMap mapdct;
    CaptionPairs mapthai;
    bool usemaplocale = false;
    QUndoStack m_undoStack;

    QList<QLineEdit *> m_edits; // in the order of fields()
    QCheckBox *chklocale = nullptr;
    MapTitleBlockWidget *maptb = nullptr;
    QDialogButtonBox *buttons = nullptr;
    QPushButton *defbtn = nullptr;
};

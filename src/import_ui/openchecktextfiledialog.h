#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// The first page of the section import: the user picks a survey file and one of the
// 26 known layouts, sees an example of the layout and the whole text of the file, and
// goes on with "Next >" once a file is shown.
class OpenCheckTextFileDialog : public QDialog
{
    Q_OBJECT

public:
    // A top-level window; the caller runs it modally and then reads the getters.
    OpenCheckTextFileDialog();

    void InitUI();

    // True when "Next >" closed the dialog after a file was shown. "Next >" takes a
    // name typed into the name box as the chosen file.
    bool getStatus() const { return continued; }
    // The path of the last file shown; empty when none was.
    QString getFileName() const { return filename; }
    // The current row of the layout list, read now: the layout index, or -1.
    int getFormatPatternIndex() const;

    QLineEdit *fileedit = nullptr;
    QListWidget *formatlst = nullptr;
    QTextEdit *examEdit = nullptr;
    QTextEdit *selectedEdit = nullptr;

private slots:
    void currentRowChanged(const QModelIndex &current);
    void openFileDialog();
    void cancelClicked();
    void continueImported();

private:
    void center();
    // Reads the file and shows it; a file that cannot be read is reported and changes
    // nothing.
    bool showFile(const QString &path);

    bool openFile = false;
    bool continued = false;
    QString filename;
    const QStringList &knownformats;
};

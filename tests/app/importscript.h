#pragma once

#include "scripteddialogs.h"

#include "import_ui/importtextfiledialog.h"
#include "import_ui/openchecktextfiledialog.h"

#include <QByteArray>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

// The answers a survey import asks for, queued on a scripted dialog seam.
namespace importscript {

// Queues the answers of the chooser: the survey file at path, in the comma format.
inline void scriptChooser(ScriptedDialogs &seam, const QString &path)
{
    seam.answerDialog([](QDialog &dialog) {
        auto &chooser = static_cast<OpenCheckTextFileDialog &>(dialog);
        chooser.findChild<QPushButton *>("filebtn")->click();
        chooser.formatlst->setCurrentRow(19);
        chooser.findChild<QPushButton *>("nextbtn")->click();
        return int(QDialog::Accepted);
    });
    seam.answerFile(path);
}

// Queues the answers of an import of every section of a survey file of the comma
// format into the ground sheet (or the typical one), ending with the given answer to
// "Clear and replace cross section?".
inline void scriptImport(ScriptedDialogs &seam, const QString &path, QMessageBox::StandardButton answer,
                         bool typical = false)
{
    scriptChooser(seam, path);
    seam.answerDialog([typical](QDialog &dialog) {
        auto &importer = static_cast<ImportTextFileDialog &>(dialog);
        if (typical)
            importer.findChild<QRadioButton *>("radTyp")->setChecked(true);
        importer.lstFoundXS->selectAll();
        importer.btnselectedxs->click();
        importer.findChild<QPushButton *>("btnCopy")->click();
        return int(QDialog::Accepted);
    });
    seam.answerBox(answer);
}

// A survey of count sections in the comma format (station, offset, elevation), 25 m
// apart from station 1+000, five points each around 100 m.
inline QByteArray commaSurvey(int count)
{
    QByteArray survey;
    for (int k = 0; k < count; ++k) {
        const QByteArray station = QByteArray::number(1000 + 25 * k) + ".0";
        for (const char *point : {",-15.0,101.5", ",-5.0,100.2", ",0.0,99.8", ",5.0,100.1", ",15.0,101.25"})
            survey += station + point + "\n";
    }
    return survey;
}

} // namespace importscript

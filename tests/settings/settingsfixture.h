#pragma once

#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "settings/sectionsettings.h"
#include "settings/settopelevgridwidget.h"
#include "ui/ratioicons.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A dialog over a record table of its own whose options hold the program's start
// values, filled as the main window fills it at start-up.
struct SettingsFixture
{
    RecordTable records;
    RecordType &options = records.QuilletSectionOptionsRec;
    std::unique_ptr<SectionSettingsDialog> dialog;

    explicit SettingsFixture(double ratio = 1.0, bool fill = true)
    {
        fillDefaultSectionOptions(options);
        dialog = std::make_unique<SectionSettingsDialog>(options, CrossSectionList{}, ratio);
        if (fill) {
            dialog->initVariables();
            dialog->setValues(options, {});
        }
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child named %s", name);
        return widget;
    }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(name); }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    QString exaggeration() const { return child<QLabel>("lblexag")->text(); }

    // What a control shows, in one text: a button "on"/"off", a combo box its current
    // text ("" without a current item), a line edit its text, "(disabled)" appended.
    QString state(const char *name) const
    {
        QWidget *widget = child(name);
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(widget))
            text = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto *c = qobject_cast<QComboBox *>(widget))
            text = c->currentText();
        else if (auto *e = qobject_cast<QLineEdit *>(widget))
            text = e->text();
        if (!widget->isEnabled())
            text += QStringLiteral(" (disabled)");
        return text;
    }

    // Clicks a radio button or check box as the user would: on its indicator, since a
    // button stretched by its layout takes clicks only on its indicator and text.
    void click(const char *name) const
    {
        QAbstractButton *b = button(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    // Replaces a line edit's text by typing, then ends the edit with Return.
    void type(const char *name, const QString &text) const
    {
        QLineEdit *e = edit(name);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
};

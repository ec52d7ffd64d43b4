#include "dismissdialog.h"
#include "ui/restoreoncancel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A dialog with one control of each kind the snapshot knows, and the things that
// follow a control: an edit enabled by its check box.
struct SmallDialog
{
    QDialog dialog;
    QLineEdit *edit = new QLineEdit(QStringLiteral("1000"));
    QCheckBox *check = new QCheckBox(QStringLiteral("use"));
    QLineEdit *follower = new QLineEdit(QStringLiteral("5"));
    QRadioButton *first = new QRadioButton(QStringLiteral("first"));
    QRadioButton *second = new QRadioButton(QStringLiteral("second"));
    QComboBox *combo = new QComboBox;
    QTableWidget *table = new QTableWidget(2, 2);
    RestoreOnCancel *restore = nullptr;
    int hookRuns = 0;
    QString outside = QStringLiteral("before");

    SmallDialog()
    {
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("250.0")));
        follower->setEnabled(false);
        QObject::connect(check, &QCheckBox::toggled, follower, &QLineEdit::setEnabled);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto *layout = new QVBoxLayout(&dialog);
        for (QWidget *w : std::initializer_list<QWidget *>{edit, check, follower, first, second, combo, table, buttons})
            layout->addWidget(w);
        // What the dialog writes elsewhere while open comes back through the hook.
        restore = new RestoreOnCancel(&dialog, [this]() -> RestoreOnCancel::Restorer {
            ++hookRuns;
            return [this, saved = outside] { outside = saved; };
        });
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    QStringList state() const
    {
        return {edit->text(), check->isChecked() ? "on" : "off", follower->isEnabled() ? "enabled" : "disabled",
                first->isChecked() ? "first" : second->isChecked() ? "second" : "none", combo->currentText(),
                cell(0, 0), cell(1, 1), QString::number(table->rowCount()), outside};
    }

    void show()
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    void changeEverything()
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2500"));
        check->click();
        second->click();
        combo->setCurrentIndex(2);
        table->item(0, 0)->setText(QStringLiteral("312.5"));
        table->setItem(1, 1, new QTableWidgetItem(QStringLiteral("new")));
        table->setRowCount(3);
        outside = QStringLiteral("written while open");
        edit->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

class TestRestoreOnCancel : public QObject
{
    Q_OBJECT

private slots:
    // Every kind of control comes back after Cancel, Escape and the close button, the
    // radio group to none checked; what follows a control follows it back. OK keeps.
    void dismissalDecides_data() { dismissdialog::addRows(); }
    void dismissalDecides()
    {
        QFETCH(Dismissal, how);
        SmallDialog d;
        d.show();
        const QStringList shown = d.state();
        d.changeEverything();
        const QStringList changed = d.state();
        QCOMPARE(changed, (QStringList{"2500", "on", "enabled", "second", "c", "312.5", "new", "3",
                                        "written while open"}));
        dismissdialog::dismiss(d.dialog, how);
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(d.state(), how == Dismissal::Ok ? changed : shown);
        QCOMPARE(d.hookRuns, 1);
    }

    // A cell being edited when the window closes hands its text to the table as the
    // window hides; the restored cell is the one that stays.
    void openCellEditorDoesNotOutliveTheRestore()
    {
        SmallDialog d;
        d.show();
        d.table->setCurrentCell(0, 0);
        d.table->editItem(d.table->item(0, 0));
        auto *editor = d.table->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("999"));
        d.dialog.close();
        QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(d.cell(0, 0), QStringLiteral("250.0"));
    }

    // Each showing starts afresh; a confirmed step while open becomes the new start; a
    // rejection outside a showing of its own puts nothing back.
    void startsAtTheShowingOrTheLastRetake()
    {
        SmallDialog d;
        d.show();
        d.edit->setText(QStringLiteral("1500"));
        dismissdialog::dismiss(d.dialog, Dismissal::Ok);
        d.show();
        d.edit->setText(QStringLiteral("1700"));
        d.outside = QStringLiteral("confirmed");
        d.restore->retake();
        d.edit->setText(QStringLiteral("1900"));
        d.outside = QStringLiteral("not confirmed");
        dismissdialog::dismiss(d.dialog, Dismissal::Escape);
        QCOMPARE(d.edit->text(), QStringLiteral("1700"));
        QCOMPARE(d.outside, QStringLiteral("confirmed"));
        QCOMPARE(d.hookRuns, 3);

        d.edit->setText(QStringLiteral("2100"));
        d.dialog.reject();
        QCOMPARE(d.edit->text(), QStringLiteral("2100"));
    }
};

QTEST_MAIN(TestRestoreOnCancel)
#include "tst_restoreoncancel.moc"

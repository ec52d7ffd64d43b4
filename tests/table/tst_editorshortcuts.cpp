#include "table/editorshortcuts.h"

#include <QKeyEvent>
#include <QTest>

// Which keys a cell editor keeps while a cell is typed and which go on to the window's
// shortcuts, asked of the rule itself: a window shortcut fires only for a key the rule
// leaves to the window, so each row fails when a key changes sides.
class TestEditorShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void keysChooseTheirSide_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("kept");
        const auto row = [](const char *name, int key, Qt::KeyboardModifiers modifiers, bool kept) {
            QTest::newRow(name) << key << modifiers << kept;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // Typing.
        row("5", Qt::Key_5, none, true);
        row("Shift+A", Qt::Key_A, shift, true);
        // Editing: without these, a paste or copy would act on the sheet's selection
        // while a cell is typed.
        row("Ctrl+V", Qt::Key_V, ctrl, true);
        row("Ctrl+C", Qt::Key_C, ctrl, true);
        row("Ctrl+X", Qt::Key_X, ctrl, true);
        row("Shift+Insert", Qt::Key_Insert, shift, true);
        row("Ctrl+Insert", Qt::Key_Insert, ctrl, true);
        row("Ctrl+A", Qt::Key_A, ctrl, true);
        row("Ctrl+Z", Qt::Key_Z, ctrl, true);
        row("Ctrl+Shift+Z", Qt::Key_Z, ctrl | shift, true);
        row("Ctrl+Shift+Left", Qt::Key_Left, ctrl | shift, true);
        row("Ctrl+Right", Qt::Key_Right, ctrl, true);
        row("Shift+End", Qt::Key_End, shift, true);
        row("Ctrl+Backspace", Qt::Key_Backspace, ctrl, true);
        row("Ctrl+Delete", Qt::Key_Delete, ctrl, true);
        // The window's: its shortcuts, and keys a line edit would claim under X11.
        row("Ctrl+S", Qt::Key_S, ctrl, false);
        row("Ctrl+Alt+S", Qt::Key_S, ctrl | Qt::AltModifier, false);
        row("Ctrl+E", Qt::Key_E, ctrl, false);
        row("Ctrl+U", Qt::Key_U, ctrl, false);
        row("Ctrl+D", Qt::Key_D, ctrl, false);
        row("Alt+X", Qt::Key_X, Qt::AltModifier, false);
        row("Meta+S", Qt::Key_S, Qt::MetaModifier, false);
    }

    void keysChooseTheirSide()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, kept);
        QCOMPARE(editorshortcuts::keptByEditor(QKeyEvent(QEvent::KeyPress, key, modifiers)), kept);

        // The override that asks whether the editor takes the key is refused for the
        // window's keys; the key press itself is never held back.
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers);
        override.accept();
        QCOMPARE(editorshortcuts::leaveToWindow(&override), !kept);
        QCOMPARE(override.isAccepted(), kept);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QVERIFY(!editorshortcuts::leaveToWindow(&press));
    }
};

QTEST_MAIN(TestEditorShortcuts)
#include "tst_editorshortcuts.moc"

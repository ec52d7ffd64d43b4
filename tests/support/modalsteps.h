#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the real modal windows of a test with real input, one step for each window as
// it opens, in order. A window that opens when no step is left, or that a step left open
// for seconds, is closed with Escape and noted, so a test never blocks on a window.
class ModalSteps
{
public:
    using Step = std::function<void(QWidget *window)>;

    explicit ModalSteps(std::deque<Step> steps = {}) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    // The titles of the windows that opened, in order; unexpected ones marked so.
    const QStringList &seen() const { return m_seen; }

    // Clicks the box's standard button with the mouse.
    static Step clickBox(QMessageBox::StandardButton button)
    {
        return [button](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            QAbstractButton *target = box ? box->button(button) : nullptr;
            if (!target) {
                QTest::keyClick(window, Qt::Key_Escape);
                QFAIL(qPrintable(QStringLiteral("no such button in \"%1\"").arg(window->windowTitle())));
            }
            QTest::mouseClick(target, Qt::LeftButton);
        };
    }

    static Step pressEscape()
    {
        return [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); };
    }

    // Types a name into a file dialog's name field and presses Enter; a folder given
    // is where the dialog is first taken, as a user would go there.
    static Step typeFileName(const QString &name, const QString &folder = {})
    {
        return [name, folder](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!edit) {
                QTest::keyClick(window, Qt::Key_Escape);
                QFAIL(qPrintable(QStringLiteral("no file name field in \"%1\"").arg(window->windowTitle())));
            }
            if (!folder.isEmpty())
                dialog->setDirectory(folder);
            edit->setFocus();
            QTest::keyClicks(edit, name);
            // The list of names the field offers while typing opens a moment later and
            // takes the first Enter: a user closes it with Escape.
            QTest::qWait(200);
            if (QWidget *popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
            QTest::keyClick(edit, Qt::Key_Return);
        };
    }

private:
    void poll()
    {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        if (window == m_last) {
            if (++m_polledOnLast == 300) {
                m_seen << QStringLiteral("left open: ") + window->windowTitle();
                QTest::keyClick(window, Qt::Key_Escape);
                m_polledOnLast = 0;
            }
            return;
        }
        m_last = window;
        m_polledOnLast = 0;
        if (m_steps.empty()) {
            m_seen << QStringLiteral("unexpected: ") + window->windowTitle();
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        m_seen << window->windowTitle();
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(window);
    }

    std::deque<Step> m_steps;
    QStringList m_seen;
    QPointer<QWidget> m_last;
    int m_polledOnLast = 0;
    QTimer m_timer;
};

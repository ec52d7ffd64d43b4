#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the program's real message boxes: each time a box is the active modal
// window, `answer` gets it once. A box that never becomes active is answered after
// a few seconds anyway, so a fault fails the test instead of hanging it.
class RealBoxKeys
{
public:
    explicit RealBoxKeys(std::function<void(QMessageBox &)> answer) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(20);
    }
    void stop() { m_timer.stop(); }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_answered) {
            m_waited = 0;
            return;
        }
        if (!box->isActiveWindow() && ++m_waited < 250)
            return;
        m_answered = box;
        m_waited = 0;
        m_answer(*box);
    }

    std::function<void(QMessageBox &)> m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
    int m_waited = 0;
};

#pragma once

#include "base/printline.h"

#include <QByteArray>
#include <QStringList>

// Takes the lines the program prints while it lives (and keeps them off the test's
// own output); the previous sink comes back afterwards.
class CapturedLines
{
public:
    CapturedLines()
        : m_previous(setLineSink([this](const QString &line) { m_lines.append(line); }))
    {
    }
    ~CapturedLines() { setLineSink(std::move(m_previous)); }
    CapturedLines(const CapturedLines &) = delete;
    CapturedLines &operator=(const CapturedLines &) = delete;

    const QStringList &lines() const { return m_lines; }
    // The lines as standard output would have held them.
    QByteArray bytes() const
    {
        QByteArray text;
        for (const QString &line : m_lines)
            text += line.toUtf8() + '\n';
        return text;
    }

private:
    QStringList m_lines;
    LineSink m_previous;
};

#pragma once

#include <QObject>
#include <QString>

// Carries the overlap warning from the section placement to the dialog's message box.
class OverlapSection : public QObject
{
    Q_OBJECT
public:
    OverlapSection() = default;
    void emitOverlapSignal(const QString &message) { emit overlapped(message); }

signals:
    void overlapped(const QString &message);
};

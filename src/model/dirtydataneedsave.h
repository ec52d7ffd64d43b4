#pragma once

#include <QObject>

// Announces that document data needs saving, so the user can be warned before exit.
class DirtyDataNeedSave : public QObject
{
    Q_OBJECT

public:
    DirtyDataNeedSave() : QObject(nullptr) {}

    // Emits needsave with the value as given, zero included.
    void emitNeedSaveSignal(int needsave) { emit this->needsave(needsave); }

signals:
    void needsave(int needsave);
};

#pragma once

#include "ui/dialogseam.h"

#include <QTest>

// The question an export asks before it writes over a file named by typing.
inline void verifyReplaceQuestion(const MessageBoxRequest &question, const QString &title, const QString &path,
                                  const QWidget *parent)
{
    QCOMPARE(question.kind, MessageKind::Warning);
    QCOMPARE(question.title, title);
    QCOMPARE(question.text, QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(question.textFormat, Qt::PlainText);
    QCOMPARE(question.parent.data(), parent);
}

#include "ui/restoreoncancel.h"

#include <QDialog>
#include <QEvent>

RestoreOnCancel::RestoreOnCancel(QDialog *dialog, Hook hook)
    : QObject(dialog), m_dialog(dialog), m_hook(std::move(hook))
{
    dialog->installEventFilter(this);
    // The dialog is hidden by then: a cell editor still open has handed its text to
    // its table as it lost the focus, and the restored cell stays.
    connect(dialog, &QDialog::rejected, this, &RestoreOnCancel::restore);
    connect(dialog, &QDialog::finished, this, &RestoreOnCancel::forget);
}

bool RestoreOnCancel::eventFilter(QObject *watched, QEvent *event)
{
    // A window shown again after being minimized is still the same run of the dialog.
    if (watched == m_dialog && event->type() == QEvent::Show && !event->spontaneous())
        retake();
    return QObject::eventFilter(watched, event);
}

void RestoreOnCancel::retake()
{
    m_fields.take(m_dialog);
    m_restorer = m_hook ? m_hook() : Restorer();
}

void RestoreOnCancel::restore()
{
    m_fields.restore();
    if (m_restorer)
        m_restorer();
}

void RestoreOnCancel::forget()
{
    m_fields.clear();
    m_restorer = {};
}

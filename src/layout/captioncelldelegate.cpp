/*
 * Keeps new commas out of edited captions with a validator on the default line edit. createEditor
 * allows none at first; setEditorData, which the view calls next, raises the limit to the number
 * the caption already holds before the text goes in. A caption with two commas can thus keep or
 * lose them but not gain a third.
 */
#include "layout/captioncelldelegate.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses any change that adds a comma. A caption read from a project file may
// already hold commas; it stays editable, and removing them is allowed.
class NoNewCommaValidator : public QValidator
{
public:
    NoNewCommaValidator(qsizetype allowedCommas, QObject *parent)
        : QValidator(parent), m_allowedCommas(allowedCommas)
    {
    }

    State validate(QString &input, int &) const override
    {
        return input.count(QLatin1Char(',')) > m_allowedCommas ? Invalid : Acceptable;
    }

    void setAllowedCommas(qsizetype count) { m_allowedCommas = count; }

private:
    qsizetype m_allowedCommas;
};

} // namespace

QWidget *CaptionCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setValidator(new NoNewCommaValidator(0, line));
    return editor;
}

void CaptionCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // The validator class has no Q_OBJECT, so qobject_cast could not pick it out; the
        // const_cast is needed because validator() returns a const pointer.
        if (auto *validator = dynamic_cast<NoNewCommaValidator *>(const_cast<QValidator *>(line->validator()))) {
            const QString text = index.data(Qt::EditRole).toString();
            validator->setAllowedCommas(text.count(QLatin1Char(',')));
        }
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

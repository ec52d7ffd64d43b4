#include "table/theeditor.h"

#include "table/tablecells.h"

#include <QAbstractItemModel>
#include <QDoubleValidator>
#include <QLocale>

namespace {

// Judges the number a text reads as, in the plain locale (the point is "."), and leaves
// the text itself alone.
class TypedNumberValidator : public QDoubleValidator
{
public:
    TypedNumberValidator(double bottom, double top, int decimals, QObject *parent)
        : QDoubleValidator(bottom, top, decimals, parent)
    {
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        setLocale(plain);
    }

    // Leaves a refused text as typed: the standard fixup rounds it to the validator's
    // decimals in exponent form, so 100000.001 or -100000.5 would reach the cell as the
    // limit itself, a value the user never typed.
    void fixup(QString &) const override {}

    State validate(QString &input, int &pos) const override
    {
        if (bottom() >= 0 && input.startsWith(QLatin1Char('-')))
            return Invalid;
        const bool grouping = tablecells::mayBecomeGroupedNumber(input);
        if (const std::optional<QString> plain = tablecells::plainNumberText(input)) {
            const State state = judge(*plain, pos);
            // "1,25" holds too many decimals for one, yet may become 1,250.5.
            return state == Invalid && grouping ? Intermediate : state;
        }
        if (grouping)
            return Intermediate;
        // A start of a number: a sign, a point or comma, an exponent without digits yet.
        if (input.count(QLatin1Char(',')) > 1
            || (input.contains(QLatin1Char(',')) && input.contains(QLatin1Char('.'))))
            return Invalid;
        QString asPoint = input;
        asPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        const State state = judge(asPoint, pos);
        // What does not read is never a number to keep, whatever the standard check says.
        return state == Acceptable ? Intermediate : state;
    }

private:
    State judge(QString text, int pos) const { return QDoubleValidator::validate(text, pos); }
};

} // namespace

TheEditor::TheEditor(double dmin, double dmax, int decimal, QWidget *parent)
    : QLineEdit(parent)
{
    setAutoFillBackground(true);
    setValidator(new TypedNumberValidator(dmin, dmax, decimal, this));
}

std::optional<QString> TheEditor::numberText() const
{
    if (!hasAcceptableInput())
        return std::nullopt;
    return tablecells::plainNumberText(text());
}

void TheEditor::focusOutEvent(QFocusEvent *)
{
    emit editingFinished();
}

bool TheEditor::writeNumber(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    const auto *number = qobject_cast<const TheEditor *>(editor);
    if (!number)
        return false;
    if (const std::optional<QString> text = number->numberText())
        model->setData(index, *text, Qt::EditRole);
    return true;
}

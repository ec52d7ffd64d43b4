#include "table/theeditor.h"

#include <QDoubleValidator>
#include <QLocale>

namespace {

// Leaves a refused text as typed: the standard fixup rounds it to the validator's
// decimals in exponent form, so 100000.001 or -100000.5 would reach the cell as the
// limit itself, a value the user never typed.
class AsTypedDoubleValidator : public QDoubleValidator
{
public:
    using QDoubleValidator::QDoubleValidator;
    void fixup(QString &) const override {}
    // A typed or pasted comma is the decimal point, as many users write it; in the
    // plain locale it would be a refused group separator and vanish from the text.
    State validate(QString &input, int &pos) const override
    {
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleValidator::validate(input, pos);
    }
};

} // namespace

TheEditor::TheEditor(double dmin, double dmax, int decimal, QWidget *parent)
    : QLineEdit(parent)
{
    setAutoFillBackground(true);
    auto *validator = new AsTypedDoubleValidator(dmin, dmax, decimal, this);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    validator->setLocale(plain);
    setValidator(validator);
}

void TheEditor::focusOutEvent(QFocusEvent *)
{
    emit editingFinished();
}

#include "table/theeditor.h"

#include "base/numtext.h"
#include "table/tablecells.h"

#include <QAbstractItemModel>
#include <QDoubleValidator>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>

#include <cmath>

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

// A limit as the explanation gives it: a whole limit without ".0".
QString limitText(double limit)
{
    if (std::trunc(limit) == limit && std::abs(limit) < 1e15)
        return numtext::integer(std::int64_t(limit));
    return numtext::repr(limit);
}

// The status bar the user watches: that of the main window the editor sits in. A
// window without one gets none.
QStatusBar *statusBarOf(const QWidget *widget)
{
    const auto *main = qobject_cast<const QMainWindow *>(widget->window());
    return main ? main->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

constexpr int StatusShownMs = 15000;

// A tip vanishes at any mouse press or release: the one that ended the edit must be
// over before the tip is shown, or it would go at once.
constexpr int TipPollMs = 40;
constexpr int TipPollTries = 50;

void showTipWhenMouseIsUp(const QPointer<QWidget> &place, const QPoint &at, const QString &text, int tries)
{
    if (!place || !place->isVisible())
        return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton && tries > 0) {
        QTimer::singleShot(TipPollMs, place, [place, at, text, tries] {
            showTipWhenMouseIsUp(place, at, text, tries - 1);
        });
        return;
    }
    QToolTip::showText(at, text, place);
}

} // namespace

TheEditor::TheEditor(double dmin, double dmax, int decimal, QWidget *parent)
    : QLineEdit(parent), m_dmin(dmin), m_dmax(dmax), m_decimal(decimal)
{
    setAutoFillBackground(true);
    setValidator(new TypedNumberValidator(dmin, dmax, decimal, this));
    // A corrected text makes the explanation stale.
    connect(this, &QLineEdit::textEdited, this, &TheEditor::withdrawRefusal);
    connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
}

TheEditor::~TheEditor()
{
    withdrawRefusal();
}

QString TheEditor::refusal() const
{
    return refusal(QStringLiteral("Escape keeps the old value"));
}

QString TheEditor::refusalOnClose() const
{
    return refusal(QStringLiteral("the cell kept its old value"));
}

QString TheEditor::refusal(const QString &nextStep) const
{
    if (hasAcceptableInput())
        return {};
    const QString typed = text().trimmed();
    QString why;
    double value = 0.0;
    const std::optional<QString> plain = tablecells::plainNumberText(typed);
    if (typed.isEmpty())
        why = QStringLiteral("The cell needs a number.");
    else if (!plain || !tablecells::readFiniteNumber(*plain, &value))
        why = QStringLiteral("\"%1\" is not a complete number.").arg(typed);
    else if (value < m_dmin || value > m_dmax)
        why = QStringLiteral("\"%1\" is outside the limits of this cell.").arg(typed);
    else
        why = QStringLiteral("\"%1\" has more decimals than this cell keeps.").arg(typed);
    const QString decimals = m_decimal == 1 ? QStringLiteral("1 decimal")
                                            : numtext::repr(m_decimal) + QStringLiteral(" decimals");
    return why + QStringLiteral(" It takes a number from %1 to %2 with at most %3; %4.")
                     .arg(limitText(m_dmin), limitText(m_dmax), decimals, nextStep);
}

void TheEditor::explainRefusal(QObject *editor, const QEvent *event)
{
    auto *number = qobject_cast<TheEditor *>(editor);
    if (!number || event->type() != QEvent::KeyPress)
        return;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape)
        number->m_escaped = true;
    if (key != Qt::Key_Enter && key != Qt::Key_Return && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return;
    number->sayWhyRefused();
}

void TheEditor::sayWhyRefused()
{
    const QString reason = refusal();
    if (!reason.isEmpty())
        showRefusal(reason);
}

void TheEditor::sayWhyOnClose()
{
    if (m_escaped || !holdsRefusedTyping())
        return;
    const QString reason = refusalOnClose();
    withdrawRefusal();
    if (QStatusBar *bar = statusBarOf(this))
        bar->showMessage(reason, StatusShownMs);
    showTipWhenMouseIsUp(parentWidget(), mapToGlobal(QPoint(0, height())), reason, TipPollTries);
}

void TheEditor::showRefusal(const QString &reason)
{
    m_shown = reason;
    setToolTip(reason);
    // A click that ended up here (OK, another tab) would take the tip away at once.
    showTipWhenMouseIsUp(this, mapToGlobal(QPoint(0, height())), reason, TipPollTries);
    if (QStatusBar *bar = statusBarOf(this))
        bar->showMessage(reason, StatusShownMs);
}

void TheEditor::withdrawRefusal()
{
    if (m_shown.isEmpty())
        return;
    if (QToolTip::isVisible() && QToolTip::text() == m_shown)
        QToolTip::hideText();
    if (QStatusBar *bar = statusBarOf(this); bar && bar->currentMessage() == m_shown)
        bar->clearMessage();
    setToolTip(QString());
    m_shown.clear();
}

void TheEditor::hideEvent(QHideEvent *event)
{
    withdrawRefusal();
    QLineEdit::hideEvent(event);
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

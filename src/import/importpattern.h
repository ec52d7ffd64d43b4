#pragma once

#include "base/errors.h"
#include "base/pyspace.h"
#include "common/importformats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <array>
#include <bit>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The pattern language of the survey text layouts: the analysis of pattern texts
// into field actions and separators, the conversions of field tokens and the
// number and decimal tests. Stateless; the reader that applies them keeps the state.
namespace importpattern {

// What a field's value sets in a point, decided once from its code so that reading
// a line compares no texts.
enum class FieldRole { Station, Elevation, Offset, PlusStation, Direction, Other };

// One field of a pattern (the "action dictionary"). The four optional keys exist
// only for group layouts, and then only where the field has them.
struct FieldAction
{
    QString Title;
    // Derived from Title by the create functions: the field's role and, for the
    // "x10" and "x100" codes, the divisor of its value (1 otherwise).
    FieldRole Role = FieldRole::Other;
    double Divisor = 1.0;
    bool ReadString = false;
    bool Stored = false;
    int MaxChar = 0;
    bool FixedChar = false;
    std::optional<bool> CheckDecimal;
    std::optional<int> NumDecimal;
    std::optional<QString> DD;
    std::optional<QString> DT;
};

using FieldActions = QList<FieldAction>;

// The two lists of a pattern in pattern order: one action per field, and the
// separator codes "SPACE", "COMMA" and, one per fixed-width field, "NOSPACE".
struct PatternAnalysis
{
    FieldActions actions;
    QStringList separators;
};

// Field-code groups of the station, elevation and offset fields.
const QStringList &STAs();
const QStringList &ELEVs();
const QStringList &OFFSETs();

// What a character is to the line and token split: part of a token, a separator (a
// comma or a blank of str.split()), or a line break (CR or LF, a blank as well).
enum class CharKind : quint8 { Token, Separator, LineBreak };

namespace detail {
inline constexpr auto asciiKinds = [] {
    std::array<CharKind, 0x80> kinds{};
    for (char16_t unit = 0; unit < 0x80; ++unit) {
        const bool separator =
            unit == u',' || unit == u' ' || (unit >= 0x09 && unit <= 0x0d) || (unit >= 0x1c && unit <= 0x1f);
        kinds[unit] = unit == u'\n' || unit == u'\r' ? CharKind::LineBreak
                      : separator                   ? CharKind::Separator
                                                    : CharKind::Token;
    }
    return kinds;
}();
} // namespace detail

// ASCII, nearly every character of a survey file, is decided by a table.
inline CharKind charKind(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80)
        return detail::asciiKinds[unit];
    return isPySpace(unit) ? CharKind::Separator : CharKind::Token;
}

// A comma or a blank of str.split().
inline bool isTokenSeparator(QChar c)
{
    return charKind(c) != CharKind::Token;
}

// The end of the run of token characters that starts at `from` in data[0, size).
inline qsizetype tokenEnd(const QChar *data, qsizetype from, qsizetype size)
{
    qsizetype i = from;
    for (;;) {
#if defined(__SSE2__)
        // Eight characters at a time up to the first that may end the token: a comma,
        // one at or below the space (blanks and breaks among them) or one outside ASCII.
        const __m128i comma = _mm_set1_epi16(u',');
        const __m128i aboveSpace = _mm_set1_epi16(0x21);
        const __m128i ascii = _mm_set1_epi16(0x7f);
        while (i + 8 <= size) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            const __m128i stop = _mm_or_si128(_mm_cmpeq_epi16(units, comma),
                                              _mm_or_si128(_mm_cmplt_epi16(units, aboveSpace),
                                                           _mm_cmpgt_epi16(units, ascii)));
            const int mask = _mm_movemask_epi8(stop);
            if (mask != 0) {
                i += std::countr_zero(unsigned(mask)) / 2;
                break;
            }
            i += 8;
        }
#endif
        if (i >= size || charKind(data[i]) != CharKind::Token)
            return i;
        ++i;
    }
}

// The pieces of a line between runs of commas and white space, empty ones dropped.
QStringList tokens(QStringView line);
// The same tokens as views into `line`, in `out` (cleared first; its capacity is reused).
void tokenViews(QStringView line, QList<QStringView> &out);

// The tokens of one line, as views into it; room for a usual line without allocating.
using LineTokens = QVarLengthArray<QStringView, 32>;

// Calls `visit(line, ended)` for every line of `text` as forEachTextLine does, with
// `tokens` holding tokenViews(line): lines and tokens are found in one pass.
template <typename Visit>
void forEachTokenizedLine(QStringView text, LineTokens &tokens, Visit &&visit)
{
    const QChar *data = text.data();
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    tokens.clear();
    qsizetype i = 0;
    while (i < size) {
        switch (charKind(data[i])) {
        case CharKind::Token: {
            const qsizetype start = i;
            i = tokenEnd(data, i + 1, size);
            tokens.append(QStringView(data + start, i - start));
            break;
        }
        case CharKind::Separator:
            ++i;
            break;
        case CharKind::LineBreak:
            visit(QStringView(data + lineStart, i - lineStart), true);
            tokens.clear();
            if (data[i] == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            lineStart = ++i;
            break;
        }
    }
    if (lineStart < size)
        visit(QStringView(data + lineStart, size - lineStart), false);
}

FieldAction createActionDictPatternAB(const QString &title, bool readstr, bool stored, int maxchar,
                                      bool fixedchar);
FieldAction createActionDictPatternC(const QString &title, bool readstr, bool stored, int maxchar, bool fixedchar,
                                     std::optional<bool> chkdecimal = std::nullopt,
                                     std::optional<int> numdecimal = std::nullopt,
                                     std::optional<QString> dd = std::nullopt,
                                     std::optional<QString> dt = std::nullopt);

// One-line layouts: items compared as written, unknown items go to the group expansion.
// Throws InvalidValueError for a fixed-width width that is not an integer.
PatternAnalysis getDeepPatternsAB(const QStringList &items);
// Expands one fixed-width item ("STA[10]/OS[10]") into `analysis`.
void getSubAction(const QString &item, PatternAnalysis &analysis);
// Group layouts: items trimmed; the row gives decimal counts and markers.
// Throws MissingFieldError when the row lacks a key that one of its fields needs.
PatternAnalysis getActionsPatternC(const resources::LayoutRow &row, const QStringList &items);

// "5+50.000" is 550.0; a text without exactly one "+" gives -99999999.9999.
// Throws InvalidValueError when a part is not number text.
double plusStation2DoubleStation(QStringView text);
// True when the text is number text (Python's float() accepts it).
bool isfloat(QStringView text);
// Decimals after the first "." when it stands past position 0; else 0.
int decimalCount(QStringView token);

bool isStationCode(const QString &title);
bool isElevationCode(const QString &title);
bool isOffsetCode(const QString &title);
// The value of a station, elevation or offset field: the number, divided by 10.0 or
// 100.0 for the "x10" and "x100" codes. Throws InvalidValueError for non-number text.
double convertScaled(const QString &title, QStringView text);
// The same for a created field action, from its divisor.
double convertScaled(const FieldAction &action, QStringView text);
// The side sign of a DIR field: -1 for "LT" or "L", +1 otherwise (text trimmed).
int directionSign(QStringView text);

// A layout field that the reading needs; absent, it is a MissingFieldError naming it.
template <typename T>
const T &required(const std::optional<T> &field, const char *name)
{
    if (!field)
        throw MissingFieldError(QLatin1String(name));
    return *field;
}

} // namespace importpattern

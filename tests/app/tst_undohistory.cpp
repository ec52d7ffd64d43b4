#include "appfixture.h"
#include "recorddifference.h"
#include "scripteddialogs.h"

#include "base/numtext.h"
#include "export/sheetplacement.h"
#include "layout/settitleblockdialog.h"
#include "settings/sectionsettings.h"
#include "settings/settopelevgridwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QUndoStack>

#include <map>
#include <vector>

using namespace appfixture;

namespace {

using TopGrid = SetTopElevGridWidget::TopGrid;

// What the user sees of the document and what every later step starts from: the
// cells of both sheets, the section counts, the layout records and the top grid rows
// with where each value came from.
struct Snapshot
{
    QStringList lines;
    std::vector<RecordType> records;

    static const QStringList &recordNames()
    {
        static const QStringList names{QStringLiteral("sectopts"), QStringLiteral("papersize"),
                                       QStringLiteral("projinfo")};
        return names;
    }

    // Each record's first differing field, both ways: a field only one of them has
    // counts too.
    QStringList recordDifferences(const Snapshot &expected) const
    {
        QStringList said;
        for (std::size_t i = 0; i < records.size(); ++i) {
            QString difference = recordDifference(records[i], expected.records[i]);
            if (difference.isEmpty())
                difference = recordDifference(expected.records[i], records[i]);
            if (!difference.isEmpty())
                said << recordNames().at(qsizetype(i)) + QStringLiteral(".") + difference;
        }
        return said;
    }

    bool operator==(const Snapshot &other) const
    {
        return lines == other.lines && recordDifferences(other).isEmpty();
    }

    // "- " what was expected and is missing, "+ " what stands in its place.
    QString differenceFrom(const Snapshot &expected) const
    {
        QStringList said = recordDifferences(expected);
        const QSet<QString> actualLines(lines.begin(), lines.end());
        const QSet<QString> expectedLines(expected.lines.begin(), expected.lines.end());
        constexpr int Shown = 12;
        int missing = 0;
        for (const QString &line : expected.lines)
            if (!actualLines.contains(line) && missing++ < Shown)
                said << QStringLiteral("- ") + line;
        int added = 0;
        for (const QString &line : lines)
            if (!expectedLines.contains(line) && added++ < Shown)
                said << QStringLiteral("+ ") + line;
        return said.join(QLatin1Char('\n'));
    }
};

QString originName(SetTopElevGridWidget::Origin origin)
{
    switch (origin) {
    case SetTopElevGridWidget::Origin::Automatic: return QStringLiteral("automatic");
    case SetTopElevGridWidget::Origin::Own: return QStringLiteral("own");
    case SetTopElevGridWidget::Origin::Read: return QStringLiteral("read");
    }
    return {};
}

QString keptText(const std::optional<TopGrid> &kept)
{
    if (!kept)
        return QStringLiteral("nothing kept");
    return QStringLiteral("%1 %2 '%3', read over max %4 min %5%6")
        .arg(originName(kept->origin), numtext::repr(kept->value), kept->text, numtext::repr(kept->groundMax),
             kept->groundMin ? numtext::repr(*kept->groundMin) : QStringLiteral("none"),
             kept->hydrographic ? QStringLiteral(", hydrographic") : QString());
}

// The file writes a whole number the same whatever its C++ type (a reader's long, a
// dialog's int); a real stays apart from a whole number, except the paper's width and
// height, which are read back as reals however they were written (the page setup
// writes its sheets' whole millimetres over the reals read from the file).
RecordType numbersAsRead(RecordType record)
{
    for (const QString &name : record.fieldNames()) {
        if (!record.has(name))
            continue;
        const QVariant value = record.value(name);
        if (record.fieldNames().contains(QStringLiteral("Width")) &&
            (name == QLatin1String("Width") || name == QLatin1String("Height"))) {
            bool number = false;
            const double real = value.toDouble(&number);
            if (number)
                record.setValue(name, real);
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            record.setValue(name, value.toLongLong());
            break;
        default:
            break;
        }
    }
    return record;
}

// Each row's texts up to its last filled cell; rows without any text are left out.
void addTable(QStringList &lines, const QString &name, const QTableWidget &table)
{
    lines << QStringLiteral("%1: %2 x %3").arg(name).arg(table.rowCount()).arg(table.columnCount());
    const auto text = [&table](int r, int c) {
        const QTableWidgetItem *cell = table.item(r, c);
        return cell ? cell->text() : QString();
    };
    for (int r = 0; r < table.rowCount(); ++r) {
        int filled = 0;
        for (int c = 0; c < table.columnCount(); ++c)
            if (!text(r, c).isEmpty())
                filled = c + 1;
        if (filled == 0)
            continue;
        QStringList texts;
        for (int c = 0; c < filled; ++c)
            texts << text(r, c);
        lines << QStringLiteral("%1 row %2: '%3'").arg(name).arg(r).arg(texts.join("' '"));
    }
}

Snapshot snapshotOf(Window &w)
{
    Snapshot shot;
    addTable(shot.lines, QStringLiteral("ttable"), *w->ttable);
    addTable(shot.lines, QStringLiteral("gtable"), *w->gtable);
    shot.lines << QStringLiteral("NumTSection %1, NumGSection %2").arg(w->NumTSection).arg(w->NumGSection);
    // The rows of the ground sections, which the settings show and the file saves; the
    // table may hold more for a longer typical sheet, and cuts them off when it is shown.
    const SetTopElevGridWidget &grid = *w->sectset->gridTable();
    const QList<std::optional<TopGrid>> kept = grid.origins();
    for (int r = 0; r < w->NumGSection; ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << (grid.item(r, c) ? grid.item(r, c)->text() : QStringLiteral("-"));
        shot.lines << QStringLiteral("top grid row %1: '%2'; %3")
                          .arg(r)
                          .arg(cells.join("' '"), keptText(r < kept.size() ? kept[r] : std::nullopt));
    }
    // The project information as the window saves and lays it out: the title block's
    // record, which the window takes over from the file's at its first layout or save
    // (fields the file left out become empty texts there, whatever the history).
    shot.records = {numbersAsRead(*w->sectopts), numbersAsRead(*w->papersize),
                    numbersAsRead(w->settitleblock->getValues().projinfo)};
    return shot;
}

// Section k of makeSections reaches 101 + 0.125 k: the automatic top grids are 101,
// 102, 102, ... The file holds some of them and some values of the user's own.
const QList<double> StoredTopGrids{101.0, 102.0, 105.0, 102.0, 103.0, 102.0};

const QStringList Offsets{"-12.5", "-5", "0", "2.5", "7", "15"};
// 120.5 and 104.2 raise a section above its top grid; the others stay under it.
const QStringList Elevations{"120.5", "101.0", "99.25", "104.2", "100.9", "95"};
const QStringList PaperCells{"10.0", "25.5", "40", "120", "0"};
const char *const Papers[] = {"radA0", "radA1", "radA2", "radA3"};

int envCount(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// A seeded run of user steps through the window. Every step is checked against the
// history: a step that changes the document pushes a step; an undo or a redo gives
// back the document as it stood at that place of the stack.
class HistoryRun
{
public:
    HistoryRun(Window &w, ScriptedDialogs &seam, quint32 seed) : m_w(w), m_seam(seam), m_seed(seed), m_rng(seed) {}

    // Opens the files of this seed; the history starts here.
    void open(const WorkFolder &work)
    {
        const int groundCount = 4 + int(m_seed % 3);
        CrossSectionList ground = makeSections(groundCount, 100.0);
        for (int k = 0; k < groundCount; ++k)
            ground[k]->paperPos()[2] = StoredTopGrids[k];
        // Without a typical sheet the stored values stay undecided until an edit decides
        // them; a typical sheet opened first (above or below the ground) decides them as
        // the ground file opens.
        const int typicalMetres = m_seed % 4 == 1 ? 110 : m_seed % 4 == 3 ? 90 : 0;
        if (typicalMetres) {
            writeTypicalFile(work.path("t.txml"), makeSections(3, typicalMetres - 1.0));
            QVERIFY(m_w->loadXMLFile(work.path("t.txml")));
        }
        QVERIFY(openGroundFile(m_w, work.path("g.gxml"), ground));
        QCoreApplication::processEvents();
        QCOMPARE(m_w->undoStack->count(), 0);
        m_setUp = QStringLiteral("%1 ground sections, ").arg(groundCount) +
                  (typicalMetres ? QStringLiteral("typical file of %1 m opened first").arg(typicalMetres)
                                 : QStringLiteral("no typical file"));
        for (InputTableWidget *table : {m_w->ttable, m_w->gtable})
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < 6; ++c)
                    if (r % 6 == 4 && table->item(r, c) && !table->item(r, c)->text().isEmpty())
                        m_startElevations.insert({table, r, c}, table->item(r, c)->text());
        m_start = snapshotOf(m_w);
        m_atIndex[0] = m_start;
        m_last = m_start;
    }

    // Runs the steps; false after the first failure, which is reported.
    bool run(int steps)
    {
        for (int n = 1; n <= steps; ++n) {
            const int indexBefore = m_w->undoStack->index();
            const int countBefore = m_w->undoStack->count();
            bool history = false;
            const QString step = randomStep(&history);
            QCoreApplication::processEvents();
            m_log << QStringLiteral("%1. %2").arg(n).arg(step);
            if (QTest::currentTestFailed())
                return failed(QStringLiteral("the step itself failed"));
            const Snapshot now = snapshotOf(m_w);
            const int index = m_w->undoStack->index();
            if (history) {
                const auto there = m_atIndex.find(index);
                if (there != m_atIndex.end() && !(now == there->second))
                    return failed(QStringLiteral("the stack stands at %1, but the document is not as it was there:\n%2")
                                      .arg(index)
                                      .arg(now.differenceFrom(there->second)));
            } else if (index == indexBefore && m_w->undoStack->count() == countBefore) {
                if (!(now == m_last))
                    return failed(QStringLiteral("the document changed without an undo step:\n%1")
                                      .arg(now.differenceFrom(m_last)));
            } else {
                // A new step drops the steps that were undone; a run that pushed two leaves
                // the one between unknown.
                m_atIndex.erase(m_atIndex.lower_bound(indexBefore + 1), m_atIndex.end());
                m_atIndex[index] = now;
            }
            m_last = now;
        }
        return true;
    }

    // Redo to the top (the end), undo to the start, redo to the end again.
    bool wholeHistory()
    {
        m_log << QStringLiteral("redo to the top, undo all, redo all");
        while (m_w->undoStack->canRedo()) {
            m_w->undoStack->redo();
            QCoreApplication::processEvents();
        }
        const Snapshot end = snapshotOf(m_w);
        const int top = m_w->undoStack->index();
        if (m_atIndex.count(top) && !(end == m_atIndex[top]))
            return failed(QStringLiteral("redone to the top, the document is not as it was there:\n%1")
                              .arg(end.differenceFrom(m_atIndex[top])));
        while (m_w->undoStack->index() > 0) {
            m_w->undoStack->undo();
            QCoreApplication::processEvents();
        }
        const Snapshot undone = snapshotOf(m_w);
        if (!(undone == m_start))
            return failed(QStringLiteral("all %1 steps undone, the document is not as it was opened:\n%2")
                              .arg(top)
                              .arg(undone.differenceFrom(m_start)));
        while (m_w->undoStack->canRedo()) {
            m_w->undoStack->redo();
            QCoreApplication::processEvents();
        }
        const Snapshot redone = snapshotOf(m_w);
        if (!(redone == end))
            return failed(QStringLiteral("all %1 steps redone, the document is not as it was at the end:\n%2")
                              .arg(top)
                              .arg(redone.differenceFrom(end)));
        return !QTest::currentTestFailed() || failed(QStringLiteral("undoing or redoing failed"));
    }

private:
    bool failed(const QString &what)
    {
        // The seed replays the run (QUILLET_HISTORY_SEED); the last steps say where.
        constexpr int Shown = 15;
        const QString message = QStringLiteral("seed %1 (%2), %3\n%4\nlast steps:\n%5")
                                    .arg(m_seed)
                                    .arg(m_setUp, m_log.isEmpty() ? QString() : m_log.last(), what,
                                         m_log.mid(std::max<qsizetype>(0, m_log.size() - Shown)).join('\n'));
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(message));
        else
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return false;
    }

    int pick(int bound) { return int(m_rng.bounded(bound)); }
    template <typename List>
    auto pickFrom(const List &list)
    {
        return list.at(pick(int(list.size())));
    }

    InputTableWidget *sheet(int index)
    {
        m_w->tabs->setCurrentIndex(index);
        return index == 0 ? m_w->ttable : m_w->gtable;
    }
    int countOf(int index) const { return index == 0 ? m_w->NumTSection : m_w->NumGSection; }
    static QString sheetName(int index) { return index == 0 ? QStringLiteral("typical") : QStringLiteral("ground"); }

    QString randomStep(bool *history)
    {
        const int roll = pick(100);
        if (roll < 34)
            return typeInto();
        if (roll < 48)
            return paste();
        if (roll < 56)
            return deleteCell();
        if (roll < 62)
            return addOrRemoveSection();
        if (roll < 69)
            return sectionLayout();
        if (roll < 74)
            return pageSetup();
        *history = true;
        return undoOrRedo();
    }

    QString typeInto()
    {
        const int index = pick(2);
        InputTableWidget *table = sheet(index);
        const int k = pick(countOf(index));
        const int kind = pick(10);
        const int rowInBlock = kind < 2 ? 1 + kind : kind < 5 ? 3 : 4;
        const int row = 6 * k + rowInBlock;
        const int column = rowInBlock < 3 ? 0 : pick(6);
        QString text = rowInBlock < 3    ? pickFrom(PaperCells)
                       : rowInBlock == 3 ? pickFrom(Offsets)
                                         : pickFrom(Elevations);
        // Sometimes back to what the file held.
        const QString held = m_startElevations.value({table, row, column});
        if (!held.isEmpty() && pick(3) == 0)
            text = held;
        typeInCell(*table, row, column, text);
        return QStringLiteral("type %1 into %2 (%3, %4)").arg(text, sheetName(index)).arg(row).arg(column);
    }

    QString paste()
    {
        int index = pick(2);
        int top = 0;
        int left = 0;
        QList<QStringList> block;
        if (pick(4) == 0) {
            // Offset 0, elevation 104.2 in the typical sheet's first section: the first
            // automatic top grid becomes 105, and a typical sheet with points decides every
            // value read from the ground file.
            index = 0;
            top = 3;
            block = {{"0"}, {"104.2"}};
        } else {
            const int k = pick(countOf(index));
            left = pick(6);
            const int shape = pick(3);
            if (shape == 0) {
                top = 6 * k + 3;
                block = {{pickFrom(Offsets)}, {pickFrom(Elevations)}};
            } else if (shape == 1) {
                top = 6 * k + 3;
                block = {{pickFrom(Offsets), pickFrom(Offsets)}, {pickFrom(Elevations), pickFrom(Elevations)}};
            } else {
                top = 6 * k + 4;
                block = {{pickFrom(Elevations), pickFrom(Elevations)}};
            }
        }
        InputTableWidget *table = sheet(index);
        const int bottom = top + int(block.size()) - 1;
        const int right = left + int(block.first().size()) - 1;
        bool filled = false;
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c)
                filled = filled || !table->item(r, c)->text().trimmed().isEmpty();
        // Only cells that hold something make the paste ask; the block fits the
        // selection exactly, so nothing else is asked.
        const QMessageBox::StandardButton answer = pick(5) == 0 ? QMessageBox::No : QMessageBox::Yes;
        if (filled)
            m_seam.answerBox(answer);
        QStringList lines;
        for (const QStringList &line : block)
            lines << line.join('\t');
        QGuiApplication::clipboard()->setText(lines.join('\n'));
        table->clearSelection();
        table->setCurrentCell(top, left, QItemSelectionModel::NoUpdate);
        table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
        table->pasteFromClipboard();
        if (m_seam.pendingAnswers() != 0)
            QTest::qFail("The paste did not ask whether to overwrite", __FILE__, __LINE__);
        m_seam.clear();
        return QStringLiteral("paste '%1' at %2 (%3, %4)%5")
            .arg(lines.join(QStringLiteral("\\n")), sheetName(index))
            .arg(top)
            .arg(left)
            .arg(filled ? (answer == QMessageBox::Yes ? QStringLiteral(", overwrite: Yes")
                                                      : QStringLiteral(", overwrite: No"))
                        : QString());
    }

    QString deleteCell()
    {
        const int index = pick(2);
        InputTableWidget *table = sheet(index);
        QList<QPoint> filled;
        for (int k = 0; k < countOf(index); ++k)
            for (int r = 6 * k + 1; r <= 6 * k + 4; ++r)
                for (int c = 0; c < 8; ++c)
                    if (!table->item(r, c)->text().isEmpty())
                        filled << QPoint(c, r);
        if (filled.isEmpty())
            return QStringLiteral("nothing to delete in %1").arg(sheetName(index));
        const QPoint cell = pickFrom(filled);
        table->setCurrentCell(cell.y(), cell.x());
        QTest::keyClick(table, Qt::Key_Delete);
        return QStringLiteral("Delete in %1 (%2, %3)").arg(sheetName(index)).arg(cell.y()).arg(cell.x());
    }

    QString addOrRemoveSection()
    {
        const int index = pick(2);
        sheet(index);
        const int count = countOf(index);
        const bool add = count <= 2 || (count < 8 && pick(2) == 0);
        m_seam.answerBox(QMessageBox::Yes);
        (add ? m_w->addSectionAction : m_w->removeSectionAction)->trigger();
        if (m_seam.pendingAnswers() != 0)
            QTest::qFail("Adding or removing a section asked nothing", __FILE__, __LINE__);
        m_seam.clear();
        return QStringLiteral("%1 a %2 section").arg(QString::fromLatin1(add ? "add" : "remove"), sheetName(index));
    }

    // Whether the Section Layout dialog, as it is shown, warns of overlapping sections.
    bool layoutOverlaps()
    {
        const SetTitleBlockDialog::Values titles = m_w->settitleblock->getValues();
        const sheetplacement::SheetLayout layout =
            sheetplacement::layOut(*m_w->sectopts, QSizeF(m_w->papersize->real(QStringLiteral("Width")),
                                                          m_w->papersize->real(QStringLiteral("Height"))),
                                   titles.mapdct, &titles.projinfo, m_w->NumGSection);
        return layout.sections && !layout.sections->overlapMessage().isEmpty();
    }

    static void choose(QDialog &dialog, const char *box, Qt::Key key)
    {
        auto *combo = dialog.findChild<QComboBox *>(box);
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, key);
    }

    static void close(QDialog &dialog, bool ok)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(ok ? QDialogButtonBox::Ok
                                                                              : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    }

    QString sectionLayout()
    {
        const int rows = pick(3);
        const int cols = pick(3);
        const bool copy = pick(3) == 0;
        const bool ok = pick(2) == 0;
        const QMessageBox::StandardButton move = pick(2) == 0 ? QMessageBox::Yes : QMessageBox::No;
        const Qt::Key keys[] = {Qt::Key_unknown, Qt::Key_Down, Qt::Key_Up};
        const bool overlap = layoutOverlaps();
        bool overlapAsked = !overlap;
        m_seam.answerDialog([&](QDialog &dialog) {
            if (overlap)
                m_seam.answerBox(QMessageBox::Close);
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            overlapAsked = m_seam.pendingAnswers() == 0;
            if (rows)
                choose(dialog, "cmbnumrows", keys[rows]);
            if (cols)
                choose(dialog, "cmbnumcols", keys[cols]);
            if (copy)
                dialog.findChild<QAction *>("copyxyAction")->trigger();
            close(dialog, ok);
            // Asked only when sections stand away from the places of the new layout.
            if (ok)
                m_seam.answerBox(move);
            return dialog.result();
        });
        m_w->pagelayoutAction->trigger();
        const bool moveAsked = ok && m_seam.pendingAnswers() == 0;
        m_seam.clear();
        if (!overlapAsked)
            QTest::qFail("Section Layout did not warn of the overlap", __FILE__, __LINE__);
        const char *const keyNames[] = {"kept", "down", "up"};
        return QStringLiteral("Section Layout: rows %1, columns %2%3, %4%5")
            .arg(QString::fromLatin1(keyNames[rows]), QString::fromLatin1(keyNames[cols]),
                 copy ? QStringLiteral(", copy") : QString(), ok ? QStringLiteral("OK") : QStringLiteral("Cancel"),
                 moveAsked ? (move == QMessageBox::Yes ? QStringLiteral(", move: Yes") : QStringLiteral(", move: No"))
                           : QString());
    }

    QString pageSetup()
    {
        const bool ok = pick(4) != 0;
        const QMessageBox::StandardButton move = pick(2) == 0 ? QMessageBox::Yes : QMessageBox::No;
        QString paper;
        m_seam.answerDialog([&](QDialog &dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            QList<QRadioButton *> others;
            for (const char *name : Papers)
                if (auto *radio = dialog.findChild<QRadioButton *>(name); radio && !radio->isChecked())
                    others << radio;
            QRadioButton *chosen = pickFrom(others);
            paper = chosen->objectName().mid(3);
            chosen->click();
            close(dialog, ok);
            if (ok)
                m_seam.answerBox(move);
            return dialog.result();
        });
        m_w->pagesetupAction->trigger();
        const bool moveAsked = ok && m_seam.pendingAnswers() == 0;
        m_seam.clear();
        return QStringLiteral("Page Setup: %1, %2%3")
            .arg(paper, ok ? QStringLiteral("OK") : QStringLiteral("Cancel"),
                 moveAsked ? (move == QMessageBox::Yes ? QStringLiteral(", move: Yes") : QStringLiteral(", move: No"))
                           : QString());
    }

    QString undoOrRedo()
    {
        QUndoStack &stack = *m_w->undoStack;
        if (!stack.canUndo() && !stack.canRedo())
            return QStringLiteral("nothing to undo or redo");
        const bool undo = stack.canUndo() && (!stack.canRedo() || pick(3) != 0);
        const int times = 1 + pick(3);
        int done = 0;
        for (; done < times && (undo ? stack.canUndo() : stack.canRedo()); ++done) {
            undo ? stack.undo() : stack.redo();
            QCoreApplication::processEvents();
        }
        return QStringLiteral("%1 x%2 (to %3 of %4)")
            .arg(undo ? "undo" : "redo")
            .arg(done)
            .arg(stack.index())
            .arg(stack.count());
    }

    struct CellKey
    {
        const QTableWidget *table;
        int row;
        int column;
        bool operator==(const CellKey &other) const
        {
            return table == other.table && row == other.row && column == other.column;
        }
    };
    friend size_t qHash(const CellKey &key, size_t seed) { return qHashMulti(seed, key.table, key.row, key.column); }

    Window &m_w;
    ScriptedDialogs &m_seam;
    quint32 m_seed;
    QRandomGenerator m_rng;
    QString m_setUp;
    QHash<CellKey, QString> m_startElevations;
    Snapshot m_start;
    Snapshot m_last;
    // The document at each place of the stack, as it was last seen there.
    std::map<int, Snapshot> m_atIndex;
    QStringList m_log;
};

} // namespace

// An undo leaves nothing of its step behind: undo all gives back the document as it was
// opened, redo all the document as the last step left it, and in between every undo or
// redo gives back the document as it stood at that place of the stack, the decisions
// the steps caused about the top grids read from the file included.
class TestUndoHistory : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;


    static void undoOrRedo(Window &w, const QString &step)
    {
        (step == QLatin1String("undo") ? w->undoEditAction : w->redoEditAction)->trigger();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    // A seeded sequence of typing, pasting, Delete, added and removed sections, Section
    // Layout, Page Setup, undo and redo through the window. QUILLET_HISTORY_SEEDS and
    // QUILLET_HISTORY_STEPS make the run longer (a long run needs a longer
    // QTEST_FUNCTION_TIMEOUT); QUILLET_HISTORY_SEED replays one seed.
    void randomStepsUndoToTheStartAndRedoToTheEnd_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        const int steps = envCount("QUILLET_HISTORY_STEPS", 120);
        if (const int one = envCount("QUILLET_HISTORY_SEED", 0)) {
            QTest::addRow("seed %d", one) << quint32(one) << steps;
            return;
        }
        const int seeds = envCount("QUILLET_HISTORY_SEEDS", 6);
        for (int seed = 1; seed <= seeds; ++seed)
            QTest::addRow("seed %d", seed) << quint32(seed) << steps;
    }

    void randomStepsUndoToTheStartAndRedoToTheEnd()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        WorkFolder work;
        Window w;
        ScriptedDialogs seam;
        HistoryRun run(w, seam, seed);
        run.open(work);
        if (QTest::currentTestFailed())
            return;
        if (run.run(steps))
            run.wholeHistory();
    }

    // A ground section reaching 100.9 stored with 105, no typical sheet: 0 / 104.2
    // pasted into the typical sheet's first section makes 105 its automatic value, and
    // Ctrl+Z takes that back: the 105 stays the user's when the typical sheet is empty
    // again.
    void undonePasteIntoTheTypicalSheetKeepsTheStoredTopGrid_data()
    {
        QTest::addColumn<QStringList>("then");
        QTest::newRow("no edit") << QStringList();
        QTest::newRow("pasted") << QStringList{"paste"};
        QTest::newRow("pasted, undone") << QStringList{"paste", "undo"};
        QTest::newRow("pasted, undone, redone") << QStringList{"paste", "undo", "redo"};
    }

    void undonePasteIntoTheTypicalSheetKeepsTheStoredTopGrid()
    {
        QFETCH(QStringList, then);
        WorkFolder work;
        CrossSectionList ground = makeSections(2, 100.0);
        ground[0]->setSectionPoints({{-5.0, 100.9, 0.0}, {0.0, 99.5, 0.0}, {5.0, 100.2, 0.0}});
        ground[0]->paperPos()[2] = 105.0;
        ground[1]->paperPos()[2] = 102.0;
        Window w;
        ScriptedDialogs seam;
        QVERIFY(openGroundFile(w, work.path("g.gxml"), ground));
        for (const QString &step : then) {
            if (step == QLatin1String("paste")) {
                w->tabs->setCurrentIndex(0);
                QGuiApplication::clipboard()->setText(QStringLiteral("0\n104.2"));
                w->ttable->clearSelection();
                w->ttable->setCurrentCell(3, 0, QItemSelectionModel::NoUpdate);
                w->ttable->setRangeSelected(QTableWidgetSelectionRange(3, 0, 4, 0), true);
                w->pasteEditAction->trigger();
                QCOMPARE(w->ttable->item(4, 0)->text(), QStringLiteral("104.2"));
            } else {
                undoOrRedo(w, step);
            }
        }
        QCoreApplication::processEvents();
        QCOMPARE(savedTopGrids(w, work.path("g.gxml")), (QList<double>{105, 102}));
        QCOMPARE(seam.requests().size(), 0);
    }
};

QTEST_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"

#include "settingsfixture.h"

#include "base/numtext.h"
#include "common/icons/images_rc.h"
#include "scripteddialogs.h"
#include "sectionfixture.h"
#include "settings/settopelevgridwidget.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QPushButton>

// The top grid elevation tab: its table, the automatic setting and the read-back.
class TestSetTopElevGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerQuilletIcons(); }

    void tableIsBuiltEmpty();
    void groundValuesFillNameMaximumAndTopGrid();
    void typicalValuesOnlyGrowTheTable();
    void groundValuesKeepTheTypicalColumnOfKeptRows();
    void emptyListsChangeNothing();
    void clearGroundValuesKeepsRowsAndTypicalMaxima();
    void automaticTopGrid_data();
    void automaticTopGrid();
    void automaticAskedFirst_data();
    void automaticAskedFirst();
    void getValuesWritesByIndex();
    void getValuesRoundTripsTheShownValues();
    void storedValuesAreKeptExactly_data();
    void storedValuesAreKeptExactly();
    void sectionsWithoutTopGridTakeTheAutomaticOne_data();
    void sectionsWithoutTopGridTakeTheAutomaticOne();
    void automaticValuesFollowTheSectionsTypedOnesStay();
    void storedValueIsOwnOnlyWhenNotTheAutomaticOne_data();
    void storedValueIsOwnOnlyWhenNotTheAutomaticOne();
    void readValueKeepsItsPointsThroughTakeAndCancel_data();
    void readValueKeepsItsPointsThroughTakeAndCancel();
    void readValueIsDecidedByWhatComesFirst_data();
    void readValueIsDecidedByWhatComesFirst();
    void zeroTopGridRead_data();
    void zeroTopGridRead();
    void readValueIsDecidedInTheSurveyTypeItWasReadIn();
    void automaticValuesFollowTheCurrentTypicalSheet();
    void automaticButtonFillsTheRowsOfCollectedSections();
    void hydrographicAutomaticStandsOverTheLowestValue();
    void topGridEditorTakesOneDecimalWithinLimits_data();
    void topGridEditorTakesOneDecimalWithinLimits();

private:
    // Section i reaches up to highest + i.
    static CrossSectionList sections(int count, double topGrid = 0.0, double highest = 100.0)
    {
        CrossSectionList list;
        for (int i = 0; i < count; ++i)
            list << testsections::section(QStringLiteral("0+%1").arg(i * 25, 3, 10, QLatin1Char('0')),
                                          {10.0, 20.0, topGrid}, {{-5.0, highest + i}, {5.0, highest - 1.0}});
        return list;
    }
    static QList<double> topGrids(const CrossSectionList &list)
    {
        QList<double> values;
        for (const auto &section : list)
            values << section->paperPos()[2];
        return values;
    }
    // Types into a cell through its editor as the user does, ending with Tab.
    static void typeInto(SetTopElevGridWidget &t, int row, int column, const QString &typed)
    {
        // The editor of an earlier edit is deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        t.setCurrentCell(row, column);
        t.editItem(t.item(row, column));
        if (!t.item(row, column))
            t.edit(t.model()->index(row, column));
        const QList<QLineEdit *> editors = t.viewport()->findChildren<QLineEdit *>();
        QCOMPARE(editors.size(), 1);
        QLineEdit *editor = editors.first();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    static QString text(const QTableWidget &t, int row, int column)
    {
        const QTableWidgetItem *item = t.item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
};

void TestSetTopElevGrid::tableIsBuiltEmpty()
{
    SettingsFixture f(2.0, false);
    auto *table = f.child<SetTopElevGridWidget>("gridtable");
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 4);
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Section Name", "Max Typical elevation", "Max Ground elevation",
                                   "Top grid elevation"}));
    QCOMPARE(table->columnWidth(0), 300);
    QCOMPARE(table->columnWidth(3), 280);
    QCOMPARE(table->horizontalHeader()->font(), f.dialog->font());
    QVERIFY(table->styleSheet().contains(QLatin1String("#4287ff")));
    QCOMPARE(table->item(0, 0), nullptr);
}

void TestSetTopElevGrid::groundValuesFillNameMaximumAndTopGrid()
{
    SettingsFixture f;
    const CrossSectionList ground = {
        testsections::section("0+000", {10.0, 20.0, 300.0}, {{-5.0, 287.512}, {5.0, 280.0}}),
        testsections::section("0+025", {10.0, 20.0, 0.0}, {}),
        testsections::section("0+050", {10.0, 20.0, -12.25}, {{0.0, 0.0}, {1.0, -3.0}}),
        testsections::section("0+075", {10.0, 20.0, 5.0}, {{0.0, -1234.5678}})};
    f.dialog->setGroundValues(ground);
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    QCOMPARE(t.rowCount(), 4);
    QCOMPARE(text(t, 0, 0), QStringLiteral("0+000"));
    QCOMPARE(text(t, 0, 1), QStringLiteral("<none>"));
    QCOMPARE(text(t, 0, 2), QStringLiteral("287.512"));
    QCOMPARE(text(t, 0, 3), QStringLiteral(" 300.0"));
    QCOMPARE(text(t, 1, 2), QStringLiteral("  0.000"));
    // The 0.0 of a section without points is no value of its own.
    QCOMPARE(text(t, 1, 3), QStringLiteral("0"));
    QCOMPARE(text(t, 2, 2), QStringLiteral("  0.000"));
    QCOMPARE(text(t, 2, 3), QStringLiteral(" -12.2"));
    QCOMPARE(text(t, 3, 2), QStringLiteral("-1234.568"));

    QCOMPARE(t.item(0, 0)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(t.item(0, 2)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(t.item(0, 3)->flags(), QTableWidgetItem().flags());
    QCOMPARE(Qt::Alignment(t.item(0, 0)->textAlignment()), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(Qt::Alignment(t.item(0, 2)->textAlignment()), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(Qt::Alignment(t.item(0, 3)->textAlignment()), Qt::AlignRight | Qt::AlignVCenter);

    f.dialog->setTypicalValues({testsections::section("T", {0.0, 0.0, 0.0}, {{0.0, 300.0004}})});
    QCOMPARE(text(t, 0, 1), QStringLiteral("300.000"));
    QCOMPARE(t.item(0, 1)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(Qt::Alignment(t.item(0, 1)->textAlignment()), Qt::AlignHCenter | Qt::AlignVCenter);
}

void TestSetTopElevGrid::typicalValuesOnlyGrowTheTable()
{
    SettingsFixture f;
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setGroundValues(sections(10, 300.0));
    f.dialog->setTypicalValues(sections(8));
    QCOMPARE(t.rowCount(), 10);
    QCOMPARE(text(t, 7, 1), QStringLiteral("107.000"));
    QCOMPARE(text(t, 8, 1), QStringLiteral("<none>"));
    QCOMPARE(text(t, 9, 0), QStringLiteral("0+225"));

    f.dialog->setTypicalValues(sections(12));
    QCOMPARE(t.rowCount(), 12);
    QCOMPARE(text(t, 11, 1), QStringLiteral("111.000"));
    QCOMPARE(text(t, 11, 0), QStringLiteral("<none>"));
    QCOMPARE(text(t, 9, 3), QStringLiteral(" 300.0"));

    // The two rows beyond the ground sections are not read.
    f.dialog->gridTable()->setItem(11, 3, new QTableWidgetItem(QStringLiteral("55")));
    CrossSectionList ground = sections(10);
    f.dialog->getValues(ground);
    QCOMPARE(ground.size(), 10);
    QCOMPARE(ground[9]->paperPos()[2], 300.0);
}

void TestSetTopElevGrid::groundValuesKeepTheTypicalColumnOfKeptRows()
{
    SettingsFixture f;
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setGroundValues(sections(4));
    f.dialog->setTypicalValues(sections(4));
    f.dialog->setGroundValues(sections(3, 9.0));
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(text(t, 2, 1), QStringLiteral("102.000"));
    QCOMPARE(text(t, 2, 3), QStringLiteral("   9.0"));
    // Rows that come back show the typical maximum of their index again.
    f.dialog->setGroundValues(sections(5));
    QCOMPARE(text(t, 3, 1), QStringLiteral("103.000"));
    QCOMPARE(text(t, 4, 1), QStringLiteral("<none>"));
}

void TestSetTopElevGrid::emptyListsChangeNothing()
{
    SettingsFixture f;
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setGroundValues(sections(3, 1.0));
    f.dialog->setTypicalValues(sections(2));
    f.dialog->setGroundValues({});
    f.dialog->setTypicalValues({});
    f.dialog->setValues(f.options, {});
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(text(t, 2, 0), QStringLiteral("0+050"));
    QCOMPARE(text(t, 1, 1), QStringLiteral("101.000"));
}

void TestSetTopElevGrid::clearGroundValuesKeepsRowsAndTypicalMaxima()
{
    SettingsFixture f;
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setGroundValues(sections(3, 1.0));
    f.dialog->setTypicalValues(sections(2));
    f.dialog->clearGroundValues();
    QCOMPARE(t.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column : {0, 2, 3})
            QCOMPARE(text(t, row, column), QStringLiteral("<none>"));
    }
    QCOMPARE(text(t, 1, 1), QStringLiteral("101.000"));
    // The cleared rows have no top grid elevation of their own any more.
    CrossSectionList ground = sections(3, 7.0, 99.5);
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{100.0, 101.0, 102.0}));
}

// Column 1 and 2 texts as the table shows them; "-" for no cell.
void TestSetTopElevGrid::automaticTopGrid_data()
{
    QTest::addColumn<QString>("typical");
    QTest::addColumn<QString>("ground");
    QTest::addColumn<QString>("topGrid");
    QTest::newRow("typical higher") << "300.000" << "287.512" << "300";
    QTest::newRow("just above a metre") << "300.001" << "287.512" << "301";
    QTest::newRow("ground higher") << "100.000" << "287.512" << "288";
    QTest::newRow("negative") << "-12.300" << "-15.000" << "-12";
    QTest::newRow("no minus zero") << " -0.400" << " -0.900" << "0";
    QTest::newRow("ground only") << "-" << " -5.250" << "0";
    QTest::newRow("typical only") << "  7.100" << "-" << "8";
    QTest::newRow("neither keeps") << "-" << "-" << "  42.0";
    QTest::newRow("not a number") << "abc" << "-3.000" << "0";
    QTest::newRow("infinite counts zero") << "inf" << "-3.000" << "0";
    QTest::newRow("nan counts zero") << "nan" << "12.5" << "13";
    QTest::newRow("beyond 64 bits") << "1e20" << "0" << "100000000000000000000";
}

void TestSetTopElevGrid::automaticTopGrid()
{
    QFETCH(QString, typical);
    QFETCH(QString, ground);
    QFETCH(QString, topGrid);
    SettingsFixture f;
    SetTopElevGridWidget &t = *f.dialog->gridTable();
    t.setItem(1, 3, new QTableWidgetItem(QStringLiteral("  42.0")));
    if (typical != QLatin1String("-"))
        t.setItem(1, 1, new QTableWidgetItem(typical));
    if (ground != QLatin1String("-"))
        t.setItem(1, 2, new QTableWidgetItem(ground));
    // The row above has a typical maximum of its own.
    t.setItem(0, 1, new QTableWidgetItem(QStringLiteral("500.000")));
    t.setAutoTopGridEelv();
    QCOMPARE(text(t, 1, 3), topGrid);
    QCOMPARE(text(t, 0, 3), QStringLiteral("500"));
    QCOMPARE(text(t, 2, 3), QStringLiteral("<none>"));
    if (topGrid != QLatin1String("  42.0"))
        QCOMPARE(Qt::Alignment(t.item(1, 3)->textAlignment()), Qt::AlignRight | Qt::AlignVCenter);
}

void TestSetTopElevGrid::automaticAskedFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("topGrid");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true << 1 << "300";
    QTest::newRow("no") << int(QMessageBox::No) << true << 0 << " 250.0";
    QTest::newRow("yes on an empty table") << int(QMessageBox::Yes) << false << 1 << "<none>";
}

void TestSetTopElevGrid::automaticAskedFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, withRows);
    QFETCH(int, emitted);
    QFETCH(QString, topGrid);
    SettingsFixture f;
    if (withRows) {
        f.dialog->setGroundValues({testsections::section("A", {0.0, 0.0, 250.0}, {{0.0, 287.512}})});
        f.dialog->setTypicalValues({testsections::section("A", {0.0, 0.0, 0.0}, {{0.0, 300.0}})});
    }
    ScriptedDialogs seam;
    seam.answerBox(QMessageBox::StandardButton(answer));
    QSignalSpy spy(f.dialog.get(), &SectionSettingsDialog::needsaveevent);
    f.dialog->show();
    QTest::mouseClick(f.child<QPushButton>("btnauto"), Qt::LeftButton);
    QCOMPARE(seam.boxes().size(), 1);
    const MessageBoxRequest box = seam.boxes().first();
    QCOMPARE(box.kind, MessageKind::Question);
    QCOMPARE(box.title, QStringLiteral("Set top grid elevation automatically"));
    QCOMPARE(box.text, QStringLiteral("Replace top grid elevation?"));
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::No);
    QCOMPARE(box.parent.data(), static_cast<QWidget *>(f.dialog.get()));
    QCOMPARE(spy.count(), emitted);
    QCOMPARE(text(*f.dialog->gridTable(), 0, 3), topGrid);
}

void TestSetTopElevGrid::getValuesWritesByIndex()
{
    SettingsFixture f;
    SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setGroundValues(sections(3, 1.0));
    t.item(0, 3)->setText(QStringLiteral(" 12.5 "));
    t.item(1, 3)->setText(QString());
    t.item(2, 3)->setText(QStringLiteral("abc"));
    CrossSectionList ground = sections(5, 99.0);
    ground[4]->setPaperPos({3.0});
    QSignalSpy spy(f.dialog.get(), &SectionSettingsDialog::needsaveevent);
    const SectionSettingsValues values = f.dialog->getValues(ground);
    QCOMPARE(&values.sections, &ground);
    QCOMPARE(ground[0]->paperPos(), (PaperPosition{10.0, 20.0, 12.5}));
    // A cell without a number, and a section without a row, hold no value of their own.
    QCOMPARE(ground[1]->paperPos()[2], 101.0);
    QCOMPARE(ground[2]->paperPos()[2], 102.0);
    QCOMPARE(ground[3]->paperPos()[2], 103.0);
    QCOMPARE(ground[4]->paperPos(), (PaperPosition{3.0, 0.0, 104.0}));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(text(t, 2, 3), QStringLiteral("102"));
}

void TestSetTopElevGrid::getValuesRoundTripsTheShownValues()
{
    SettingsFixture f;
    // B lies below the datum: its 0.0 is a value like any other.
    const CrossSectionList loaded = {testsections::section("A", {1.0, 2.0, 300.0}, {{0.0, 1.0}}),
                                     testsections::section("B", {1.0, 2.0, 0.0}, {{0.0, -1.0}})};
    f.dialog->setValues(f.options, loaded);
    // The main window collects fresh sections from its table, with 0.0 top grids.
    CrossSectionList collected = {testsections::section("A", {1.0, 2.0, 0.0}, {{0.0, 1.0}}),
                                  testsections::section("B", {1.0, 2.0, 0.0}, {{0.0, -1.0}})};
    f.dialog->getValues(collected);
    QCOMPARE(collected[0]->paperPos()[2], 300.0);
    QCOMPARE(collected[1]->paperPos()[2], 0.0);
}

// A file's top grid elevation is shown with one decimal but collected as the file held
// it, so saving again changes nothing; a value typed over it is taken as typed.
void TestSetTopElevGrid::storedValuesAreKeptExactly_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("typed"); // empty: left alone
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("collected");
    QTest::newRow("two decimals") << 12.25 << QString() << "  12.2" << 12.25;
    QTest::newRow("three decimals") << 103.125 << QString() << " 103.1" << 103.125;
    QTest::newRow("shortest text") << 0.1 << QString() << "   0.1" << 0.1;
    QTest::newRow("negative") << -4.05 << QString() << "  -4.0" << -4.05;
    // The points stand above it: no value anybody chose.
    QTest::newRow("stored zero under the points") << 0.0 << QString() << "100" << 100.0;
    QTest::newRow("typed over") << 12.25 << "12.3" << "12.3" << 12.3;
}

void TestSetTopElevGrid::storedValuesAreKeptExactly()
{
    QFETCH(double, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, collected);
    SettingsFixture f;
    SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setGroundValues(sections(1, stored));
    if (!typed.isEmpty())
        typeInto(t, 0, SetTopElevGridWidget::TopGridColumn, typed);
    QCOMPARE(text(t, 0, SetTopElevGridWidget::TopGridColumn), shown);
    CrossSectionList ground = sections(1);
    f.dialog->getValues(ground);
    QCOMPARE(ground[0]->paperPos()[2], collected);
    // A second collection reads the same.
    f.dialog->getValues(ground);
    QCOMPARE(ground[0]->paperPos()[2], collected);
}

// The table's state before the ground sheet is collected: rows from a ground file,
// typical maxima, a New in between; the collected sections reach up to 100.4 + i.
void TestSetTopElevGrid::sectionsWithoutTopGridTakeTheAutomaticOne_data()
{
    QTest::addColumn<int>("fileRows");
    QTest::addColumn<double>("fileTopGrid");
    QTest::addColumn<bool>("newFile");
    QTest::addColumn<int>("typicalRows");
    QTest::addColumn<int>("collected");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("typed at start-up, more than the six first rows")
        << 0 << 0.0 << false << 0 << 8 << QList<double>{101, 102, 103, 104, 105, 106, 107, 108};
    QTest::newRow("added after a file") << 3 << 250.0 << false << 0 << 5 << QList<double>{250, 250, 250, 104, 105};
    QTest::newRow("a stored zero under the points") << 2 << 0.0 << false << 0 << 3 << QList<double>{101, 102, 103};
    QTest::newRow("typed after New") << 3 << 250.0 << true << 0 << 4 << QList<double>{101, 102, 103, 104};
    // Typical section i reaches up to 150 + i.
    QTest::newRow("a higher typical section") << 0 << 0.0 << false << 2 << 3 << QList<double>{150, 151, 103};
}

void TestSetTopElevGrid::sectionsWithoutTopGridTakeTheAutomaticOne()
{
    QFETCH(int, fileRows);
    QFETCH(double, fileTopGrid);
    QFETCH(bool, newFile);
    QFETCH(int, typicalRows);
    QFETCH(int, collected);
    QFETCH(QList<double>, expected);
    SettingsFixture f;
    if (fileRows > 0)
        f.dialog->setValues(f.options, sections(fileRows, fileTopGrid));
    if (newFile)
        f.dialog->clearGroundValues();
    if (typicalRows > 0)
        f.dialog->setTypicalValues(sections(typicalRows, 0.0, 150.0));
    CrossSectionList ground = sections(collected, 0.0, 100.4);
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), expected);
    // The tab shows what the sections were given, one row each.
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    QCOMPARE(t.rowCount(), collected);
    QCOMPARE(text(t, collected - 1, 0), ground.last()->sectionName());
    QCOMPARE(numtext::parseFloat(text(t, collected - 1, 3)), expected.last());
}

// An automatic value moves with the section's highest point; a typed one stays.
void TestSetTopElevGrid::automaticValuesFollowTheSectionsTypedOnesStay()
{
    SettingsFixture f;
    SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->show();
    f.child<QTabWidget>("tab_widget")->setCurrentIndex(3);
    CrossSectionList ground = sections(3);
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{100, 101, 102}));

    typeInto(t, 1, SetTopElevGridWidget::TopGridColumn, QStringLiteral("95.5"));
    ground = sections(3, 0.0, 120.0);
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{120, 95.5, 122}));
    QCOMPARE(text(t, 0, 3), QStringLiteral("120"));
    QCOMPARE(text(t, 1, 3), QStringLiteral("95.5"));
}

// A file holds every top grid elevation, the computed ones too. Read back, a value is
// automatic only when it is the one its points and a typical sheet give; read before
// any typical sheet with points, it keeps its number and is decided when one comes or
// when its points move. The automatic ones follow the points when the section is
// raised to 160.4.
void TestSetTopElevGrid::storedValueIsOwnOnlyWhenNotTheAutomaticOne_data()
{
    QTest::addColumn<bool>("withPoints"); // up to 100.4
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("typicalBefore"); // 0: none
    QTest::addColumn<double>("typicalAfter");  // 0: none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("collected");
    QTest::newRow("computed from the points") << true << 101.0 << 90.0 << 0.0 << "101" << 161.0;
    QTest::newRow("computed, no typical sheet yet") << true << 101.0 << 0.0 << 0.0 << " 101.0" << 161.0;
    QTest::newRow("computed, typical sheet opened after") << true << 101.0 << 0.0 << 90.0 << "101" << 161.0;
    QTest::newRow("typical sheet without points") << true << 101.0 << 0.0 << -1.0 << " 101.0" << 161.0;
    QTest::newRow("computed from the typical section") << true << 150.0 << 149.6 << 0.0 << "150" << 161.0;
    QTest::newRow("computed from the typical section opened after")
        << true << 150.0 << 0.0 << 149.6 << "150" << 161.0;
    QTest::newRow("the points' value under a higher typical section")
        << true << 101.0 << 149.6 << 0.0 << " 101.0" << 101.0;
    QTest::newRow("the points' value, higher typical section opened after")
        << true << 101.0 << 0.0 << 149.6 << " 101.0" << 101.0;
    QTest::newRow("a metre above the computed one") << true << 102.0 << 90.0 << 0.0 << " 102.0" << 102.0;
    QTest::newRow("below the points") << true << 95.5 << 90.0 << 0.0 << "  95.5" << 95.5;
    QTest::newRow("no points, zero") << false << 0.0 << 0.0 << 0.0 << "0" << 161.0;
    QTest::newRow("no points, any value") << false << 150.0 << 0.0 << 0.0 << " 150.0" << 150.0;
    QTest::newRow("no points, the typical section's value") << false << 150.0 << 149.6 << 0.0 << " 150.0" << 150.0;
}

void TestSetTopElevGrid::storedValueIsOwnOnlyWhenNotTheAutomaticOne()
{
    QFETCH(bool, withPoints);
    QFETCH(double, stored);
    QFETCH(double, typicalBefore);
    QFETCH(double, typicalAfter);
    QFETCH(QString, shown);
    QFETCH(double, collected);
    // -1: a typical sheet of sections without points.
    const auto typical = [](double top) {
        return top < 0.0 ? CrossSectionList{testsections::section("T", {0.0, 0.0, 0.0}, {})}
                         : sections(1, 0.0, top);
    };
    SettingsFixture f;
    if (typicalBefore != 0.0)
        f.dialog->setTypicalValues(typical(typicalBefore));
    const CrossSectionList read = withPoints ? sections(1, stored, 100.4)
                                             : CrossSectionList{testsections::section("A", {10.0, 20.0, stored}, {})};
    f.dialog->setValues(f.options, read);
    if (typicalAfter != 0.0)
        f.dialog->setTypicalValues(typical(typicalAfter));
    QCOMPARE(text(*f.dialog->gridTable(), 0, 3), shown);
    CrossSectionList raised = sections(1, 0.0, 160.4);
    f.dialog->getValues(raised);
    QCOMPARE(raised[0]->paperPos()[2], collected);
}

// A value read before any typical sheet stays undecided while its cell leaves the table
// with its section and comes back, or the dialog is cancelled after "Automatic"; raised
// points then decide it by the points it was read with.
void TestSetTopElevGrid::readValueKeepsItsPointsThroughTakeAndCancel_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("section removed and back") << "take";
    QTest::newRow("automatic, then cancel") << "cancel";
}

void TestSetTopElevGrid::readValueKeepsItsPointsThroughTakeAndCancel()
{
    QFETCH(QString, step);
    SettingsFixture f;
    SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setValues(f.options, sections(2, 101.0, 100.4));
    if (step == QLatin1String("take")) {
        SetTopElevGridWidget::TopGridCells cells = t.takeTopGrids(0, 1);
        QCOMPARE(text(t, 0, 3), QStringLiteral("<none>"));
        t.putTopGrids(0, 1, cells);
    } else {
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Yes);
        f.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        QTest::mouseClick(f.child<QPushButton>("btnauto"), Qt::LeftButton);
        QCOMPARE(text(t, 0, 3), QStringLiteral("101"));
        f.dialog->reject();
    }
    QCOMPARE(text(t, 0, 3), QStringLiteral(" 101.0"));
    CrossSectionList same = sections(2, 0.0, 100.4);
    f.dialog->getValues(same);
    QCOMPARE(topGrids(same), (QList<double>{101, 101}));
    QCOMPARE(text(t, 0, 3), QStringLiteral(" 101.0"));
    // Row 0 reached up to 100.4 when read, row 1 to 101.4: only row 0's value was the
    // automatic one, and it follows the raised points.
    CrossSectionList raised = sections(2, 0.0, 160.4);
    f.dialog->getValues(raised);
    QCOMPARE(topGrids(raised), (QList<double>{161, 101}));
    f.dialog->setTypicalValues(sections(2, 0.0, 90.0));
    f.dialog->getValues(raised);
    QCOMPARE(topGrids(raised), (QList<double>{161, 101}));
}

// Four values read: 151 and 122 the user's (122 is what the points alone give), 152
// twice the value over the typical sheet, whose sections reach up to 151.125. The
// typical sheet, or the first move of a section's points, decides a value against the
// points it was read with, whichever comes first; the opening order alone changes
// nothing. At the end every section is raised to 160.4 and collected.
void TestSetTopElevGrid::readValueIsDecidedByWhatComesFirst_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<double>>("collected");
    const QList<double> overTypical{151, 122, 161, 161};
    QTest::newRow("typical, ground") << QStringList{"typical", "ground"} << overTypical;
    QTest::newRow("ground, typical") << QStringList{"ground", "typical"} << overTypical;
    QTest::newRow("typical, ground, moved") << QStringList{"typical", "ground", "moved"} << overTypical;
    QTest::newRow("ground, typical, moved") << QStringList{"ground", "typical", "moved"} << overTypical;
    QTest::newRow("ground, moved back and forth, typical")
        << QStringList{"ground", "moved", "back", "typical"} << QList<double>{151, 161, 152, 152};
    QTest::newRow("ground, collected unmoved, typical")
        << QStringList{"ground", "collected", "typical"} << overTypical;
    QTest::newRow("ground, reread, typical")
        << QStringList{"ground", "moved", "ground", "typical"} << overTypical;
    QTest::newRow("ground alone") << QStringList{"ground"} << QList<double>{151, 161, 152, 152};
}

void TestSetTopElevGrid::readValueIsDecidedByWhatComesFirst()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<double>, collected);
    const QList<double> stored{151, 122, 152, 152};
    const QList<double> highest{120.4, 121.4, 120.4, 125.0};
    const auto ground = [&](double raisedTo) {
        CrossSectionList list;
        for (int i = 0; i < 4; ++i)
            list << testsections::section(QStringLiteral("S%1").arg(i), {10.0, 20.0, stored[i]},
                                          {{-5.0, raisedTo ? raisedTo : highest[i]}, {5.0, 100.0}});
        return list;
    };
    CrossSectionList typical;
    for (int i = 0; i < 4; ++i)
        typical << testsections::section("T", {0.0, 0.0, 0.0}, {{-3.0, 151.125}, {3.0, 149.0}});
    SettingsFixture f;
    SetTopElevGridWidget &t = *f.dialog->gridTable();
    const CrossSectionList read = ground(0.0);
    const CrossSectionList moved = ground(130.2);
    for (const QString &step : steps) {
        if (step == QLatin1String("typical")) {
            f.dialog->setTypicalValues(typical);
        } else if (step == QLatin1String("ground")) {
            f.dialog->setValues(f.options, read);
        } else if (step == QLatin1String("collected")) {
            CrossSectionList same = ground(0.0);
            f.dialog->getValues(same);
        } else {
            const CrossSectionList &now = step == QLatin1String("moved") ? moved : read;
            for (int i = 0; i < 4; ++i)
                t.groundChanged(i, *now[i]);
        }
    }
    CrossSectionList raised = ground(160.4);
    f.dialog->getValues(raised);
    QCOMPARE(topGrids(raised), collected);
}

// A 0.0 top grid read from a file: one the section's points stand above (reach above,
// in a hydrographic survey, where the values grow downwards) is nobody's and is the
// automatic value at once, with or without a typical sheet; one above every point is
// read like any other value. The sections are collected unchanged.
void TestSetTopElevGrid::zeroTopGridRead_data()
{
    QTest::addColumn<bool>("hydrographic");
    QTest::addColumn<QList<double>>("elevations");
    QTest::addColumn<QString>("typical"); // "", "before" or "after": one reaching -2.5..-3.5
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("collected");
    const QList<double> above{100.4, 99.0};
    const QList<double> below{-3.2, -8.0};
    QTest::newRow("under the points") << false << above << "" << "101" << 101.0;
    QTest::newRow("under the points, typical sheet before") << false << above << "before" << "101" << 101.0;
    QTest::newRow("under the points, typical sheet after") << false << above << "after" << "101" << 101.0;
    QTest::newRow("just under the highest point") << false << QList<double>{0.25, -4.0} << "" << "1" << 1.0;
    QTest::newRow("at the highest point") << false << QList<double>{0.0, -4.0} << "" << "   0.0" << 0.0;
    QTest::newRow("below the datum") << false << below << "" << "   0.0" << 0.0;
    QTest::newRow("below the datum, typical sheet before") << false << below << "before" << "   0.0" << 0.0;
    QTest::newRow("below the datum, typical sheet after") << false << below << "after" << "   0.0" << 0.0;
    QTest::newRow("hydrographic, depths") << true << QList<double>{2.6, 12.7} << "" << "   0.0" << 0.0;
    QTest::newRow("hydrographic, above the water") << true << QList<double>{-1.5, 6.0} << "" << "-2" << -2.0;
    QTest::newRow("hydrographic, above the water, typical sheet after")
        << true << QList<double>{-1.5, 6.0} << "after" << "-4" << -4.0;
}

void TestSetTopElevGrid::zeroTopGridRead()
{
    QFETCH(bool, hydrographic);
    QFETCH(QList<double>, elevations);
    QFETCH(QString, typical);
    QFETCH(QString, shown);
    QFETCH(double, collected);
    const auto section = [&] {
        return CrossSectionList{
            testsections::section("A", {10.0, 20.0, 0.0}, {{-5.0, elevations[0]}, {5.0, elevations[1]}})};
    };
    const CrossSectionList typicalSheet{testsections::section("T", {0.0, 0.0, 0.0}, {{-3.0, -2.5}, {3.0, -3.5}})};
    SettingsFixture f;
    f.options.setValue(QStringLiteral("SurveyType"), hydrographic ? -1.0 : 0.0);
    if (typical == QLatin1String("before"))
        f.dialog->setTypicalValues(typicalSheet);
    f.dialog->setValues(f.options, section());
    if (typical == QLatin1String("after"))
        f.dialog->setTypicalValues(typicalSheet);
    QCOMPARE(text(*f.dialog->gridTable(), 0, 3), shown);
    CrossSectionList same = section();
    f.dialog->getValues(same);
    QCOMPARE(same[0]->paperPos()[2], collected);
}

// A value read in a hydrographic survey is decided by the value the survey gave, also
// after the survey type was switched before a typical sheet came: the computed 3 then
// follows the land survey.
void TestSetTopElevGrid::readValueIsDecidedInTheSurveyTypeItWasReadIn()
{
    SettingsFixture f;
    f.options.setValue(QStringLiteral("SurveyType"), -1.0);
    const CrossSectionList ground{
        testsections::section("A", {10.0, 20.0, 3.0}, {{-5.0, 3.4}, {0.0, 12.7}, {5.0, 7.0}}),
        testsections::section("B", {10.0, 20.0, 2.0}, {{-5.0, 3.4}, {0.0, 12.7}, {5.0, 7.0}})};
    f.dialog->setValues(f.options, ground);
    f.dialog->show();
    f.child<QTabWidget>("tab_widget")->setCurrentIndex(0);
    f.click("radlandsurvey");
    QVERIFY(f.button("radlandsurvey")->isChecked());
    f.dialog->setTypicalValues({testsections::section("T", {0.0, 0.0, 0.0}, {{-5.0, 5.0}, {5.0, 9.0}})});
    CrossSectionList same{testsections::section("A", {}, {{-5.0, 3.4}, {0.0, 12.7}, {5.0, 7.0}}),
                          testsections::section("B", {}, {{-5.0, 3.4}, {0.0, 12.7}, {5.0, 7.0}})};
    f.dialog->getValues(same);
    QCOMPARE(topGrids(same), (QList<double>{13, 2}));
}

// A shorter typical sheet leaves no maximum in the rows beyond it, and the automatic
// values follow at once; a typed value stays.
void TestSetTopElevGrid::automaticValuesFollowTheCurrentTypicalSheet()
{
    SettingsFixture f;
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setTypicalValues(sections(4, 0.0, 150.0));
    CrossSectionList ground = sections(4, 0.0, 100.4);
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{150, 151, 152, 153}));
    f.dialog->gridTable()->item(3, SetTopElevGridWidget::TopGridColumn)->setText(QStringLiteral("140"));

    f.dialog->setTypicalValues(sections(1, 0.0, 130.0));
    QCOMPARE(t.rowCount(), 4);
    QStringList typical;
    QStringList shown;
    for (int row = 0; row < 4; ++row) {
        typical << text(t, row, SetTopElevGridWidget::TypicalMaxColumn);
        shown << text(t, row, SetTopElevGridWidget::TopGridColumn);
    }
    QCOMPARE(typical, (QStringList{"130.000", "<none>", "<none>", "<none>"}));
    QCOMPARE(shown, (QStringList{"130", "102", "103", "140"}));
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{130, 102, 103, 140}));
}

// After a collection the tab has a row for every section, and the button fills all.
void TestSetTopElevGrid::automaticButtonFillsTheRowsOfCollectedSections()
{
    SettingsFixture f;
    f.dialog->setValues(f.options, sections(2, 250.0));
    CrossSectionList ground = sections(4);
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{250, 250, 102, 103}));

    ScriptedDialogs seam;
    seam.answerBox(QMessageBox::Yes);
    f.dialog->show();
    f.child<QTabWidget>("tab_widget")->setCurrentIndex(3);
    QTest::mouseClick(f.child<QPushButton>("btnauto"), Qt::LeftButton);
    QCOMPARE(seam.pendingAnswers(), 0);
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    QCOMPARE(t.rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(text(t, row, 3), numtext::repr(std::int64_t(100 + row)));
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{100, 101, 102, 103}));
}

// In a hydrographic survey the values grow downwards: the automatic top grid is the
// whole metre at or below the lowest ground or typical value, and the automatic cells
// follow the survey type as it is switched; a typed value stays.
void TestSetTopElevGrid::hydrographicAutomaticStandsOverTheLowestValue()
{
    SettingsFixture f;
    const SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->setTypicalValues({testsections::section("T", {0.0, 0.0, 0.0}, {{-5.0, 2.6}, {5.0, 9.0}})});
    CrossSectionList ground;
    for (int i = 0; i < 3; ++i)
        ground << testsections::section(QStringLiteral("S%1").arg(i), {10.0, 20.0, 0.0},
                                        {{-5.0, 3.4 + i}, {0.0, 12.7 + i}, {5.0, 7.0}});
    f.dialog->show();
    f.child<QTabWidget>("tab_widget")->setCurrentIndex(0);
    f.click("radhysurvey");
    QVERIFY(f.button("radhysurvey")->isChecked());
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{2, 4, 5}));

    f.dialog->gridTable()->item(2, SetTopElevGridWidget::TopGridColumn)->setText(QStringLiteral("1.5"));
    f.click("radlandsurvey");
    QCOMPARE(text(t, 0, 3), QStringLiteral("13"));
    QCOMPARE(text(t, 1, 3), QStringLiteral("14"));
    f.dialog->getValues(ground);
    QCOMPARE(topGrids(ground), (QList<double>{13, 14, 1.5}));
}

void TestSetTopElevGrid::topGridEditorTakesOneDecimalWithinLimits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::newRow("one decimal") << 3 << "123.4" << "123.4";
    QTest::newRow("second decimal refused") << 3 << "123.45" << "123.4";
    QTest::newRow("negative limit") << 3 << "-10000" << "-10000";
    QTest::newRow("above the limit") << 3 << "10001" << " 300.0";
    QTest::newRow("below the limit") << 3 << "-20000" << " 300.0";
    QTest::newRow("letters") << 3 << "abc" << " 300.0";
    QTest::newRow("other column free") << 1 << "abc" << "abc";
}

void TestSetTopElevGrid::topGridEditorTakesOneDecimalWithinLimits()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    SettingsFixture f;
    f.dialog->setGroundValues({testsections::section("A", {0.0, 0.0, 300.0}, {{0.0, 1.0}})});
    f.dialog->setTypicalValues(sections(2));
    SetTopElevGridWidget &t = *f.dialog->gridTable();
    f.dialog->show();
    f.child<QTabWidget>("tab_widget")->setCurrentIndex(3);
    // Row 1 has no ground section: its cells take typing like any empty cell.
    const int row = column == 3 ? 0 : 1;
    if (column != 3)
        delete t.takeItem(row, column);
    typeInto(t, row, column, typed);
    QCOMPARE(text(t, row, column), cell);
}

QTEST_MAIN(TestSetTopElevGrid)
#include "tst_settopelevgrid.moc"

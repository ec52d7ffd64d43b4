#include "appfixture.h"
#include "realboxkeys.h"
#include "sheetfixture.h"

#include "app/drawingquestions.h"
#include "export_ui/doiexportdialog.h"
#include "settings/sectionsettings.h"

#include <QJsonArray>
#include <QPushButton>

#include <cmath>
#include <limits>

using namespace appfixture;
using namespace sheetfixture;
using exportfixture::SheetFixture;

namespace {

// A line or polyline of a drawing: its type, layer, vertex count and box (mm).
struct Shape
{
    QString type;
    QString layer;
    int vertices = 0;
    QRectF box;

    bool operator==(const Shape &other) const
    {
        return type == other.type && layer == other.layer && vertices == other.vertices &&
               std::abs(box.left() - other.box.left()) < 1e-6 && std::abs(box.top() - other.box.top()) < 1e-6 &&
               std::abs(box.right() - other.box.right()) < 1e-6 && std::abs(box.bottom() - other.box.bottom()) < 1e-6;
    }
};

QRectF boxOf(const QList<QPointF> &points)
{
    double left = points.first().x(), right = left, bottom = points.first().y(), top = bottom;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

// The lines and polylines of a written drawing as our reader reads them, checked
// against ezdxf's reading; empty when the two disagree.
QList<Shape> shapesOf(const QString &path)
{
    QList<Shape> own;
    for (const DxfRecord &e : DxfGroupReader(testfiles::readBytes(path)).entities()) {
        QList<QPointF> points;
        if (e.type == QLatin1String("LINE")) {
            points = {QPointF(e.real(10), e.real(20)), QPointF(e.real(11), e.real(21))};
        } else if (e.type == QLatin1String("LWPOLYLINE")) {
            for (int i = 0; i < e.count(10); ++i)
                points.append(QPointF(e.real(10, i), e.real(20, i)));
        }
        if (!points.isEmpty())
            own.append({e.type, e.value(8), int(points.size()), boxOf(points)});
    }
    const exportfixture::ScriptResult audit = exportfixture::runReader("dxfaudit.py", path);
    if (audit.exitCode != 0 || !audit.json.value("errors").toArray().isEmpty()) {
        qWarning("ezdxf: %s", qPrintable(audit.errors));
        return {};
    }
    QList<Shape> independent;
    for (const QJsonValue &value : audit.json.value("shapes").toArray()) {
        const QJsonArray s = value.toArray();
        independent.append({s[0].toString(), s[1].toString(), s[2].toInt(),
                            QRectF(QPointF(s[3].toDouble(), s[4].toDouble()), QPointF(s[5].toDouble(), s[6].toDouble()))});
    }
    return independent == own ? own : QList<Shape>();
}

// The highest y of the title block's lines (two-vertex polylines on its layer; the
// section borders there are closed five-vertex ones).
double titleBlockTop(const QList<Shape> &shapes)
{
    double top = -std::numeric_limits<double>::infinity();
    for (const Shape &s : shapes) {
        if (s.layer == QLatin1String("Titleblock") && s.vertices == 2)
            top = std::max(top, s.box.bottom());
    }
    return top;
}

// The extreme y of the shapes on a layer: the lowest bottom or the highest top.
double layerLow(const QList<Shape> &shapes, const char *layer)
{
    double low = std::numeric_limits<double>::infinity();
    for (const Shape &s : shapes) {
        if (s.layer == QLatin1String(layer))
            low = std::min(low, s.box.top());
    }
    return low;
}

double layerHigh(const QList<Shape> &shapes, const char *layer)
{
    double high = -std::numeric_limits<double>::infinity();
    for (const Shape &s : shapes) {
        if (s.layer == QLatin1String(layer))
            high = std::max(high, s.box.bottom());
    }
    return high;
}

// A ground file on A1 with the title block choice given (2 is Type No.1, 22 mm high
// along the bottom), a 2 x 3 layout at 1:1000 / 1:100 and the point labels given (2
// draws them in a table whose lines reach the foot of the label bands).
void writeSheet(const QString &path, const CrossSectionList &sections, int selectedTBlock = 3, int labels = 0)
{
    RecordTable records;
    fillDefaultAppHeader(records.WriteAppHeaderRec);
    fillDefaultPaperSize(records.PaperSizeRec);
    records.PaperSizeRec.setValue(QStringLiteral("Size"), 2);
    fillDefaultSectionOptions(records.QuilletSectionOptionsRec);
    records.QuilletSectionOptionsRec.setValue(QStringLiteral("SelectedTBlock"), selectedTBlock);
    records.QuilletSectionOptionsRec.setValue(QStringLiteral("UseOffsetElevFormat"), labels);
    fillDefaultProjectInformation(records.QuilletInformationRec);
    readWriteXMLFile(records).saveFile(path, records.WriteAppHeaderRec, defaultCaptions(), &records.QuilletInformationRec,
                                       &records.PaperSizeRec, &records.QuilletSectionOptionsRec, sections);
}

// n sections around the elevation base without a position of their own, each with a
// top grid of its own: the one given, else the whole metre over its highest point.
CrossSectionList unplaced(int n, double base, std::optional<double> topGrid = std::nullopt)
{
    CrossSectionList sections = makeSections(n, base);
    for (const CrossSectionPtr &section : sections) {
        double highest = -std::numeric_limits<double>::infinity();
        for (const SectionPoint &point : section->sectionPoints())
            highest = std::max(highest, point.at(1));
        section->paperPos() = PaperPosition{0.0, 0.0, topGrid.value_or(std::ceil(highest))};
    }
    return sections;
}

// The inputs of a sheet whose sections stand at the given places (cm; (0, 0) is none).
DxfSheetInputs inputsAt(SheetFixture &sheet, const QList<QPointF> &positions)
{
    CrossSectionList ground;
    for (const QPointF &p : positions)
        ground.append(SheetFixture::groundSection(QStringLiteral("S"), p.x(), p.y()));
    return sheet.inputs(ground);
}

CrossSectionPtr pointsSection(const QString &name, double topGrid, std::initializer_list<std::pair<double, double>> points)
{
    return testsections::section(name, {0.0, 0.0, topGrid}, points);
}

} // namespace

// The questions before a drawing or a workbook: what they judge, what they say, and
// that they say what the drawing then shows.
class TestDrawingQuestions : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;

    // Ctrl+D with the name: the sheet is written with no question, the one box says so.
    static void exportWithoutQuestion(Window &w, ScriptedDialogs &seam, const QString &path)
    {
        seam.clear();
        exportDxf(w, seam, path, std::nullopt);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(seam.boxes().first().kind, MessageKind::Information);
    }

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    // The frames (grid and label bands) where the drawing puts them, against the paper,
    // one another and the title block chosen, at its compiled size; and what would
    // put each wrong one right. The sheet: A1, frames 64 x 68 mm, 40 mm of it below
    // the centre.
    void fitJudgesTheFrames_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("titleBlock"); // SelectedTBlock
        QTest::addColumn<QList<QPointF>>("positions");
        QTest::addColumn<int>("numgsections");
        // outside, overlapping, over the title block, without a place, away from a
        // fitting place, larger than the place
        QTest::addColumn<QList<int>>("counts");

        const QList<QPointF> none(31, QPointF(0, 0));
        QTest::newRow("31 without position on 3 x 4") << 3 << 4 << 3 << none << 31 << QList<int>{19, 19, 19, 19, 0, 0};
        QTest::newRow("12 without position fill 3 x 4") << 3 << 4 << 3 << none.mid(0, 12) << 12 << QList<int>(6, 0);
        QTest::newRow("only the counted sections are drawn") << 3 << 4 << 3 << none << 12 << QList<int>(6, 0);
        QTest::newRow("no layout rows: all at the corner")
            << 0 << 4 << 3 << none.mid(0, 3) << 3 << QList<int>{3, 3, 3, 3, 0, 0};
        QTest::newRow("own positions apart")
            << 1 << 1 << 3 << QList<QPointF>{{15, 40}, {40, 40}, {65, 40}} << 3 << QList<int>(6, 0);
        QTest::newRow("two on one place")
            << 1 << 3 << 3 << QList<QPointF>{{15, 40}, {15, 40}, {65, 40}} << 3 << QList<int>{0, 2, 0, 0, 2, 0};
        QTest::newRow("frames that overlap")
            << 1 << 1 << 3 << QList<QPointF>{{15, 40}, {18, 44}} << 2 << QList<int>{0, 2, 0, 1, 1, 0};
        QTest::newRow("frames that touch") << 1 << 1 << 3 << QList<QPointF>{{15, 40}, {21.4, 40}} << 2 << QList<int>(6, 0);
        QTest::newRow("above the sheet")
            << 1 << 1 << 3 << QList<QPointF>{{15, 40}, {40, 55}} << 2 << QList<int>{1, 0, 0, 1, 0, 0};
        QTest::newRow("right of the sheet") << 1 << 1 << 3 << QList<QPointF>{{81, 30}} << 1 << QList<int>{1, 0, 0, 0, 1, 0};
        QTest::newRow("none drawn") << 1 << 1 << 3 << QList<QPointF>{} << 0 << QList<int>(6, 0);
        // Places of a 3 x 4 layout on A1, drawn on a smaller paper (574 x 400 mm).
        QTest::newRow("stale places of a larger layout")
            << 2 << 3 << 3 << QList<QPointF>{{10.9, 50.2}, {10.9, 30.9}, {31.3, 50.2}, {31.3, 30.9}} << 4
            << QList<int>{2, 0, 0, 0, 2, 0};
        // Frames 64 mm wide in cells of 817 / 14 mm: the first and the last also pass
        // the paper's edges.
        QTest::newRow("frames larger than their cells")
            << 1 << 14 << 3 << QList<QPointF>(14, QPointF(0, 0)) << 14 << QList<int>{2, 14, 0, 0, 0, 14};
        // Type No.1: 22 mm high along the bottom; a frame reaches 40 mm below its centre.
        QTest::newRow("Type No.1, covered") << 1 << 1 << 2 << QList<QPointF>{{40, 6.1}} << 1
                                            << QList<int>{0, 0, 1, 0, 1, 0};
        QTest::newRow("Type No.1, clear") << 1 << 1 << 2 << QList<QPointF>{{40, 6.3}} << 1 << QList<int>(6, 0);
        // Types No.2 and No.3: 40 mm high along the bottom.
        QTest::newRow("Type No.2, covered") << 1 << 1 << 3 << QList<QPointF>{{40, 7.9}} << 1
                                            << QList<int>{0, 0, 1, 0, 1, 0};
        QTest::newRow("Type No.2, clear") << 1 << 1 << 3 << QList<QPointF>{{40, 8.1}} << 1 << QList<int>(6, 0);
        QTest::newRow("Type No.3, covered") << 1 << 1 << 4 << QList<QPointF>{{40, 7.9}} << 1
                                            << QList<int>{0, 0, 1, 0, 1, 0};
        QTest::newRow("Type No.3, clear") << 1 << 1 << 4 << QList<QPointF>{{40, 8.1}} << 1 << QList<int>(6, 0);
        // Type No.4: 150 x 70 mm in the bottom right corner, from x = 667 mm; a frame
        // reaches 39 mm left of its centre and 25 mm right.
        QTest::newRow("Type No.4, covered") << 1 << 1 << 5 << QList<QPointF>{{65, 10}} << 1
                                            << QList<int>{0, 0, 1, 0, 1, 0};
        QTest::newRow("Type No.4, beside it") << 1 << 1 << 5 << QList<QPointF>{{64, 10}} << 1 << QList<int>(6, 0);
        QTest::newRow("Type No.4, above it") << 1 << 1 << 5 << QList<QPointF>{{65, 11.1}} << 1 << QList<int>(6, 0);
        QTest::newRow("Type No.4, left of it low") << 1 << 1 << 5 << QList<QPointF>{{40, 5}} << 1 << QList<int>(6, 0);
    }

    void fitJudgesTheFrames()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, titleBlock);
        QFETCH(QList<QPointF>, positions);
        QFETCH(int, numgsections);
        QFETCH(QList<int>, counts);
        SheetFixture sheet;
        sheet.set({{"NumSectionRows", rows}, {"NumSectionColumns", cols}, {"SelectedTBlock", titleBlock}});
        if (QByteArray(QTest::currentDataTag()).startsWith("stale")) {
            sheet.paper.setValue(QStringLiteral("Width"), 574.0);
            sheet.paper.setValue(QStringLiteral("Height"), 400.0);
        }
        DxfSheetInputs inputs = inputsAt(sheet, positions);
        inputs.numgsections = numgsections;
        const drawingquestions::SheetFit fit = drawingquestions::judgeFit(inputs);
        QCOMPARE(fit.drawn, std::min<qsizetype>(numgsections, positions.size()));
        const QList<int> judged{int(fit.outside),      int(fit.overlapping),   int(fit.overTitleBlock),
                                int(fit.withoutPlace), int(fit.awayFromPlace), int(fit.largerThanPlace)};
        QCOMPARE(judged, counts);
        QCOMPARE(fit.fits(), counts[0] == 0 && counts[1] == 0 && counts[2] == 0);
    }

    // The question says what is wrong and names the step that puts it right.
    void fitQuestionTexts_data()
    {
        QTest::addColumn<QList<int>>("fit"); // drawn, outside, over, title block, rows, cols, places,
                                            // without, away, larger
        QTest::addColumn<QString>("text");
        QTest::newRow("more sections than places")
            << QList<int>{30, 24, 24, 0, 2, 3, 6, 24, 0, 0}
            << "24 of the 30 sections lie outside the sheet and 24 are drawn over another section: the drawing will "
               "not show the sheet as it is laid out.\n"
               "The layout has 6 places (2 rows by 3 columns) for the 30 sections: more rows or columns in Section "
               "Layout, or a larger paper in Page Setup, give more.\n"
               "Write the file anyway?";
        QTest::newRow("one section on the title block")
            << QList<int>{6, 0, 0, 1, 2, 3, 6, 0, 1, 0}
            << "1 of the 6 sections covers the title block: the drawing will not show the sheet as it is laid out.\n"
               "1 section stands away from its place in the layout: OK in Section Layout offers to move it there.\n"
               "Write the file anyway?";
        QTest::newRow("all three, one drawn of each")
            << QList<int>{32, 1, 1, 1, 1, 1, 1, 0, 3, 0}
            << "1 of the 32 sections lies outside the sheet, 1 is drawn over another section and 1 covers the title "
               "block: the drawing will not show the sheet as it is laid out.\n"
               "3 sections stand away from their places in the layout: OK in Section Layout offers to move them "
               "there.\n"
               "Write the file anyway?";
        // A sheet of one section calls it "the section", never "1".
        QTest::newRow("the only section")
            << QList<int>{1, 1, 0, 1, 0, 4, 0, 1, 0, 0}
            << "The section lies outside the sheet and covers the title block: the drawing will not show the sheet "
               "as it is laid out.\n"
               "The layout has 0 places (0 rows by 4 columns) for the section: more rows or columns in Section "
               "Layout, or a larger paper in Page Setup, give more.\n"
               "Write the file anyway?";
        QTest::newRow("the only section, away from its place")
            << QList<int>{1, 1, 0, 0, 1, 1, 1, 0, 1, 0}
            << "The section lies outside the sheet: the drawing will not show the sheet as it is laid out.\n"
               "The section stands away from its place in the layout: OK in Section Layout offers to move it "
               "there.\n"
               "Write the file anyway?";
        QTest::newRow("the only section, larger than its place")
            << QList<int>{1, 0, 0, 1, 1, 1, 1, 0, 0, 1}
            << "The section covers the title block: the drawing will not show the sheet as it is laid out.\n"
               "The section is larger than its place in the layout: a smaller scale or fewer grid lines in XSection "
               "Settings, or a larger paper in Page Setup, give it room.\n"
               "Write the file anyway?";
        QTest::newRow("one place for two sections")
            << QList<int>{2, 1, 2, 0, 1, 1, 1, 1, 0, 0}
            << "1 of the 2 sections lies outside the sheet and 2 are drawn over another section: the drawing will "
               "not show the sheet as it is laid out.\n"
               "The layout has 1 place (1 row by 1 column) for the 2 sections: more rows or columns in Section "
               "Layout, or a larger paper in Page Setup, give more.\n"
               "Write the file anyway?";
        QTest::newRow("larger than their places")
            << QList<int>{14, 0, 14, 0, 1, 14, 14, 0, 0, 14}
            << "14 of the 14 sections are drawn over another section: the drawing will not show the sheet as it is "
               "laid out.\n"
               "14 sections are larger than their places in the layout: a smaller scale or fewer grid lines in "
               "XSection Settings, or a larger paper in Page Setup, give them room.\n"
               "Write the file anyway?";
        QTest::newRow("one larger than its place")
            << QList<int>{2, 1, 0, 0, 1, 1, 1, 0, 0, 1}
            << "1 of the 2 sections lies outside the sheet: the drawing will not show the sheet as it is laid out.\n"
               "1 section is larger than its place in the layout: a smaller scale or fewer grid lines in XSection "
               "Settings, or a larger paper in Page Setup, give it room.\n"
               "Write the file anyway?";
    }

    void fitQuestionTexts()
    {
        QFETCH(QList<int>, fit);
        QFETCH(QString, text);
        drawingquestions::SheetFit judged;
        judged.drawn = fit[0];
        judged.outside = fit[1];
        judged.overlapping = fit[2];
        judged.overTitleBlock = fit[3];
        judged.rows = fit[4];
        judged.cols = fit[5];
        judged.places = fit[6];
        judged.withoutPlace = fit[7];
        judged.awayFromPlace = fit[8];
        judged.largerThanPlace = fit[9];
        QCOMPARE(drawingquestions::fitQuestion(judged), text);
    }

    // A line rises above its top grid where the drawing puts it above the grid's top
    // line: higher elevations on land, lower ones in a hydrographic survey. A line on
    // the top grid line, a typical section past the sheet's count and points that are
    // not numbers are not named.
    void linesAboveTheirTopGrid_data()
    {
        QTest::addColumn<int>("surveyType");
        QTest::addColumn<CrossSectionList>("ground");
        QTest::addColumn<CrossSectionList>("typical");
        QTest::addColumn<int>("numTypical");
        QTest::addColumn<QStringList>("entries");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const CrossSectionList low{pointsSection("0+000", 47.0, {{-5, 45.2}, {0, 44.8}, {5, 45.5}})};
        const CrossSectionList template100{pointsSection("T", 0.0, {{-4, 100.2}, {0, 99.5}, {4, 100.25}})};
        QTest::newRow("typical above, ground below")
            << 0 << low << template100 << 1
            << QStringList{"Section # 1 \"0+000\": typical line reaches 100.25, top grid 47.0"};
        QTest::newRow("typical past the count") << 0 << low << template100 << 0 << QStringList{};
        QTest::newRow("ground above")
            << 0 << CrossSectionList{pointsSection("A", 90.0, {{-5, 99.5}, {5, 100.0}})} << CrossSectionList{} << 0
            << QStringList{"Section # 1 \"A\": ground line reaches 100.0, top grid 90.0"};
        QTest::newRow("both above, the higher named")
            << 0 << CrossSectionList{pointsSection("", 50.0, {{-5, 52.0}}), pointsSection("B", 99.0, {{0, 101.5}})}
            << CrossSectionList{pointsSection("T1", 0.0, {{0, 51.0}}), pointsSection("T2", 0.0, {{0, 100.5}})} << 2
            << QStringList{"Section # 1: ground and typical lines reach 52.0, top grid 50.0",
                           "Section # 2 \"B\": ground and typical lines reach 101.5, top grid 99.0"};
        QTest::newRow("on the top grid line")
            << 0 << CrossSectionList{pointsSection("A", 101.0, {{-5, 99.5}, {5, 101.0}})} << CrossSectionList{} << 0
            << QStringList{};
        QTest::newRow("a point that is no number")
            << 0 << CrossSectionList{pointsSection("A", 101.0, {{-5, nan}, {5, 100.0}})} << CrossSectionList{} << 0
            << QStringList{};
        // A hydrographic survey draws the top grid over the shallowest value.
        QTest::newRow("hydrographic, below its top grid")
            << -1 << CrossSectionList{pointsSection("H", 2.0, {{-5, 2.0}, {0, 8.5}, {5, 3.0}})} << CrossSectionList{}
            << 0 << QStringList{};
        QTest::newRow("hydrographic, above its top grid")
            << -1 << CrossSectionList{pointsSection("H", 3.0, {{-5, 1.5}, {0, 8.5}, {5, 2.5}})} << CrossSectionList{}
            << 0 << QStringList{"Section # 1 \"H\": ground line reaches 1.5, top grid 3.0"};
    }

    void linesAboveTheirTopGrid()
    {
        QFETCH(int, surveyType);
        QFETCH(CrossSectionList, ground);
        QFETCH(CrossSectionList, typical);
        QFETCH(int, numTypical);
        QFETCH(QStringList, entries);
        SheetFixture sheet;
        sheet.set({{"SurveyType", surveyType}});
        QCOMPARE(drawingquestions::lineEntries(
                     drawingquestions::linesAboveTopGrid(sheet.options, ground, typical, numTypical)),
                 entries);
    }

    // A1, 2 x 3, title block Type No.1 along the bottom (22 mm): the sixth section placed
    // by the user with its frame (table foot 45 mm below its centre) over the title
    // block is asked about with the step that helps; No writes nothing; Yes writes it
    // where the question says: the table of its point labels runs into the block. After the move Section Layout offers, the sheet is
    // written with no question. A frame clear of the block asks nothing.
    void titleBlockIsCounted_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("covers");
        QTest::newRow("covers the title block") << 6.0 << true;
        QTest::newRow("clear of it") << 8.0 << false;
    }

    void titleBlockIsCounted()
    {
        QFETCH(double, y);
        QFETCH(bool, covers);
        WorkFolder work;
        Window w;
        CrossSectionList sections = unplaced(6, 100.0);
        sections[5]->paperPos() = PaperPosition{60.0, y, 102.0};
        writeSheet(work.path("g.gxml"), sections, 2, 2);
        QVERIFY(w->loadXMLFile(work.path("g.gxml")));
        ScriptedDialogs seam;
        const QString dxf = work.path("sheet.dxf");
        if (covers) {
            exportDxf(w, seam, dxf, QMessageBox::No);
            QCOMPARE(seam.pendingAnswers(), 0);
            QCOMPARE(seam.boxes().size(), 1);
            const MessageBoxRequest asked = seam.boxes().first();
            QCOMPARE(asked.title, QStringLiteral("Save to Autocad DXF"));
            QCOMPARE(asked.text, QStringLiteral("1 of the 6 sections covers the title block: the drawing will not show "
                                                "the sheet as it is laid out.\n"
                                                "1 section stands away from its place in the layout: OK in Section "
                                                "Layout offers to move it there.\n"
                                                "Write the file anyway?"));
            QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(asked.defaultButton, QMessageBox::No);
            QVERIFY(!QFile::exists(dxf));
            seam.clear();
        }
        exportDxf(w, seam, dxf, covers ? std::optional(QMessageBox::Yes) : std::nullopt);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().last().kind, MessageKind::Information);

        // The placed section is the lowest on the sheet: its table foot, the lowest
        // grid line, runs through the title block or stays above it.
        const QList<Shape> shapes = shapesOf(dxf);
        QVERIFY(!shapes.isEmpty());
        QCOMPARE(titleBlockTop(shapes), 22.0);
        QVERIFY2(std::abs(layerLow(shapes, "GridLine") - (10.0 * y - 45.0)) < 1e-6,
                 qPrintable(QString::number(layerLow(shapes, "GridLine"))));
        QCOMPARE(layerLow(shapes, "GridLine") < titleBlockTop(shapes), covers);
        if (!covers)
            return;

        // The advice helps: OK in Section Layout, Yes to the move, and nothing is asked.
        seam.clear();
        seam.answerDialog([](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            clickOk(dialog);
            return dialog.result();
        });
        seam.answerBox(QMessageBox::Yes);
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        const QString moved = work.path("moved.dxf");
        exportWithoutQuestion(w, seam, moved);
        const QList<Shape> after = shapesOf(moved);
        QVERIFY(!after.isEmpty());
        QVERIFY(layerLow(after, "GridLine") > titleBlockTop(after));
    }

    // 30 sections without a position on a 2 x 3 layout: the question says the layout
    // has 6 places and what gives more, not Section Layout's move, which cannot help.
    // The drawing shows 6 sections in their cells and 24 off the paper. With 5 x 6 places
    // the frames at 1:500 are larger than the cells, and the question says so; at
    // 1:1000 the sheet is written with no question.
    void moreSectionsThanPlaces()
    {
        WorkFolder work;
        Window w;
        writeSheet(work.path("g.gxml"), unplaced(30, 100.0), 2);
        QVERIFY(w->loadXMLFile(work.path("g.gxml")));
        QCOMPARE(w->NumGSection, 30);
        ScriptedDialogs seam;
        const QString dxf = work.path("thirty.dxf");
        exportDxf(w, seam, dxf, QMessageBox::Yes);
        QCOMPARE(seam.pendingAnswers(), 0);
        const QString asked = seam.boxes().first().text;
        QCOMPARE(asked, QStringLiteral("24 of the 30 sections lie outside the sheet, 24 are drawn over another section "
                                       "and 24 cover the title block: the drawing will not show the sheet as it is "
                                       "laid out.\n"
                                       "The layout has 6 places (2 rows by 3 columns) for the 30 sections: more rows "
                                       "or columns in Section Layout, or a larger paper in Page Setup, give more.\n"
                                       "Write the file anyway?"));
        const sheetplacement::SheetLayout layout = layoutOf(w);
        const QList<QRectF> lines = groundLines(dxf);
        QCOMPARE(lines.size(), 30);
        const drawnsections::Cells cells = drawnsections::cellsOf(lines, layout.input);
        QCOMPARE(cells.onPaper, 6);
        QCOMPARE(cells.cells.size(), 6);

        // More rows and columns: 30 places, each narrower than a frame at 1:500.
        w->sectopts->setValue(QStringLiteral("NumSectionRows"), 5);
        w->sectopts->setValue(QStringLiteral("NumSectionColumns"), 6);
        w->sectopts->setValue(QStringLiteral("HozScale"), 500.0);
        w->sectset->setValues(*w->sectopts, CrossSectionList());
        seam.clear();
        exportDxf(w, seam, work.path("cramped.dxf"), QMessageBox::No);
        QCOMPARE(seam.pendingAnswers(), 0);
        QVERIFY2(seam.boxes().first().text.endsWith(
                     QStringLiteral("30 sections are larger than their places in the layout: a smaller scale or "
                                    "fewer grid lines in XSection Settings, or a larger paper in Page Setup, give "
                                    "them room.\nWrite the file anyway?")),
                 qPrintable(seam.boxes().first().text));

        w->sectopts->setValue(QStringLiteral("HozScale"), 1000.0);
        w->sectset->setValues(*w->sectopts, CrossSectionList());
        const QString fitting = work.path("fitting.dxf");
        exportWithoutQuestion(w, seam, fitting);
        const QList<QRectF> placed = groundLines(fitting);
        QCOMPARE(drawnsections::cellsOf(placed, layoutOf(w).input).cells.size(), 30);
    }

    // Lines above their top grid are named before the viewer and the DXF dialog; Cancel
    // goes back with nothing run, OK draws them where the question says. A typical
    // sheet at 100 m over ground at 45 m with its own top grid 47; a ground file whose
    // top grid is 90 under ground at 100 m; both with offsets that run back in one box.
    void linesAboveTheTopGridAreNamed_data()
    {
        QTest::addColumn<double>("groundBase");
        QTest::addColumn<double>("topGrid");
        QTest::addColumn<bool>("typical");
        QTest::addColumn<bool>("runBack");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString linesIntro =
            "The lines of these sections rise above their top grid line: they are drawn above the section's grid, "
            "across its station name and what stands above it, or off the paper:\n\n";
        const QString advice = "Set their top grid in XSection Settings, page Top grid elevation (Automatic set top "
                               "grid elevation puts it over the lines).\n";
        QTest::newRow("typical sheet above")
            << 45.0 << 47.0 << true << false << "Lines above the top grid"
            << linesIntro + "Existing Ground Section:\n    Section # 1 \"0+000\": typical line reaches 101.0, top grid "
                            "47.0\n\n" +
                   advice + "Press Cancel to go back, OK to draw them anyway.";
        QTest::newRow("ground above")
            << 100.0 << 90.0 << false << false << "Lines above the top grid"
            << linesIntro + "Existing Ground Section:\n    Section # 1 \"0+000\": ground line reaches 101.0, top grid "
                            "90.0\n\n" +
                   advice + "Press Cancel to go back, OK to draw them anyway.";
        QTest::newRow("with offsets that run back")
            << 100.0 << 90.0 << false << true << "Offsets out of order, lines above the top grid"
            << "The offsets of these sections decrease: their lines run back across the section, and cut and fill "
               "are computed on them as they stand:\n\n"
               "Existing Ground Section:\n    Section # 1 \"0+000\": point 3, offset -25.0 after 20.0\n\n" +
                   linesIntro +
                   "Existing Ground Section:\n    Section # 1 \"0+000\": ground line reaches 101.0, top grid 90.0\n\n" +
                   advice + "Press Cancel to go back and put the points in order, OK to draw them anyway.";
    }

    void linesAboveTheTopGridAreNamed()
    {
        QFETCH(double, groundBase);
        QFETCH(double, topGrid);
        QFETCH(bool, typical);
        QFETCH(bool, runBack);
        QFETCH(QString, title);
        QFETCH(QString, text);
        WorkFolder work;
        Window w;
        writeSheet(work.path("g.gxml"), unplaced(1, groundBase, topGrid));
        QVERIFY(w->loadXMLFile(work.path("g.gxml")));
        if (typical) {
            writeTypicalFile(work.path("t.txml"), makeSections(1, 100.0));
            QVERIFY(w->loadXMLFile(work.path("t.txml")));
        }
        if (runBack) {
            w->tabs->setCurrentIndex(1);
            const QStringList offsets{"-10", "20", "-25", "30", "40"};
            for (int p = 0; p < offsets.size(); ++p)
                w->gtable->item(3, p)->setText(offsets[p]);
        }
        const QStringList before = positionTexts(w->gtable, 1);
        for (QAction *action : {w->sectionviewerAction, w->savetodxfAction}) {
            ScriptedDialogs seam;
            seam.answerBox(QMessageBox::Cancel);
            action->trigger();
            QCOMPARE(seam.pendingAnswers(), 0);
            QCOMPARE(seam.requests().size(), 1);
            const MessageBoxRequest asked = seam.boxes().first();
            QCOMPARE(asked.title, title);
            QCOMPARE(asked.text, text);
            QCOMPARE(asked.kind, MessageKind::Question);
            QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        }
        // OK draws the sheet as it stands: the line above the grid's top line.
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        const QString dxf = work.path("above.dxf");
        exportDxf(w, seam, dxf, std::nullopt);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().last().kind, MessageKind::Information);
        const QList<Shape> shapes = shapesOf(dxf);
        QVERIFY(!shapes.isEmpty());
        QVERIFY(layerHigh(shapes, typical ? "TypicalLine" : "GroundLine") > layerHigh(shapes, "GridLine"));
        // Asking changed nothing.
        QCOMPARE(positionTexts(w->gtable, 1), before);
    }

    // The top grids set automatically in XSection Settings stand over the lines: the
    // viewer opens and the drawing is written with no question at all, its lines
    // inside their grid.
    void automaticTopGridsAskNothing()
    {
        WorkFolder work;
        Window w;
        writeSheet(work.path("g.gxml"), unplaced(3, 45.0, 47.0));
        QVERIFY(w->loadXMLFile(work.path("g.gxml")));
        writeTypicalFile(work.path("t.txml"), makeSections(3, 100.0));
        QVERIFY(w->loadXMLFile(work.path("t.txml")));
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnauto"), Qt::LeftButton);
            clickOk(dialog);
            return dialog.result();
        });
        seam.answerBox(QMessageBox::Yes);
        w->setxsectionAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        seam.clear();

        seam.answerDialog(int(QDialog::Rejected));
        w->sectionviewerAction->trigger();
        QCOMPARE(seam.requests().size(), 1);
        QCOMPARE(seam.requests().first().type, ScriptedDialogs::Request::Type::Dialog);
        const QString dxf = work.path("automatic.dxf");
        exportWithoutQuestion(w, seam, dxf);
        const QList<Shape> shapes = shapesOf(dxf);
        QVERIFY(!shapes.isEmpty());
        QVERIFY(layerHigh(shapes, "TypicalLine") <= layerHigh(shapes, "GridLine"));
    }

    // The workbook lists each section's points by offset: offsets typed out of order are
    // named before its dialog opens, by the same check as the drawing's. Cancel opens
    // nothing; OK opens it with the points as typed. Offsets in order ask nothing.
    void workbookNamesOffsetsRunningBack_data()
    {
        QTest::addColumn<QStringList>("offsets");
        QTest::addColumn<QString>("named");
        QTest::newRow("back") << QStringList{"0", "5", "3", "10"}
                              << QStringLiteral("Section # 2 \"0+025\": point 3, offset 3.0 after 5.0");
        QTest::newRow("in order") << QStringList{"0", "3", "5", "10"} << QString();
    }

    void workbookNamesOffsetsRunningBack()
    {
        QFETCH(QStringList, offsets);
        QFETCH(QString, named);
        WorkFolder work;
        Window w;
        QVERIFY(openGroundFile(w, work.path("g.gxml"), makeSections(3, 100.0, 4)));
        w->tabs->setCurrentIndex(1);
        for (int p = 0; p < offsets.size(); ++p)
            w->gtable->item(6 + 3, p)->setText(offsets[p]);
        ScriptedDialogs seam;
        if (!named.isEmpty()) {
            seam.answerBox(QMessageBox::Cancel);
            w->exportToDOIAction->trigger();
            QCOMPARE(seam.pendingAnswers(), 0);
            QCOMPARE(seam.requests().size(), 1);
            const MessageBoxRequest asked = seam.boxes().first();
            QCOMPARE(asked.title, QStringLiteral("Offsets out of order"));
            QCOMPARE(asked.text,
                     QStringLiteral("The offsets of these sections decrease. The workbook lists each section's points "
                                    "by offset, so it will hold another line than the one typed:\n\n"
                                    "Existing Ground Section:\n    ") +
                         named +
                         QStringLiteral("\n\nPress Cancel to go back and put the points in order, OK to write them "
                                        "sorted by offset."));
            QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
            seam.clear();
            seam.answerBox(QMessageBox::Ok);
        }
        QList<double> handed;
        seam.answerDialog([&handed](QDialog &dialog) {
            const auto lines = static_cast<DOIExportDialog &>(dialog).get_section_lines();
            if (lines && lines->size() == 3)
                for (const SectionPoint &point : lines->at(1)->sectionPoints())
                    handed.append(point.at(0));
            return int(QDialog::Rejected);
        });
        w->exportToDOIAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.requests().last().dialogClass, QStringLiteral("DOIExportDialog"));
        QList<double> typed;
        for (const QString &offset : offsets)
            typed.append(offset.toDouble());
        QCOMPARE(handed, typed);
    }

    // The real fit question on the keyboard: Enter takes its default No, Escape answers
    // No, and Shift+Tab to Yes then Space writes. Run on a real X server too.
    void realFitQuestionOnTheKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("written");
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Shift+Tab to Yes, Space") << QList<int>{Qt::Key_Backtab, Qt::Key_Space} << true;
    }

    void realFitQuestionOnTheKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, written);
        WorkFolder work;
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        dialog.setWriteQuestion(&drawingquestions::confirmFit);
        // Seven sections in a row 20 cm apart: the last four stand right of the paper.
        CrossSectionList ground;
        for (int i = 0; i < 7; ++i)
            ground.append(SheetFixture::groundSection(QStringLiteral("0+%1").arg(i * 25), 30.0 + 20.0 * i, 30.0));
        const DxfSheetInputs inputs = sheet.inputs(ground);
        dialog.set_numgsections(inputs.numgsections);
        dialog.set_sectopts(inputs.sectopts);
        dialog.set_gsections(inputs.gsections);
        dialog.set_papersize(inputs.papersize);
        dialog.set_mapdict(inputs.mapdict);
        dialog.set_projinfo(inputs.projinfo);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString path = work.path(QStringLiteral("real question %1.dxf").arg(keys.size()));

        // Each box opens modally and is answered from the event loop once it is the
        // active window; the question gets the row's keys, the closing box Enter.
        QStringList texts;
        QStringList focused;
        bool defaultNo = false;
        RealBoxKeys boxes([&](QMessageBox &box) {
            texts.append(box.text());
            if (texts.size() == 1) {
                defaultNo = box.defaultButton() == box.button(QMessageBox::No);
                for (int key : keys) {
                    if (key == Qt::Key_Space)
                        focused.append(qobject_cast<QPushButton *>(QApplication::focusWidget())
                                           ? static_cast<QPushButton *>(QApplication::focusWidget())->text()
                                           : QString());
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key(key));
                }
            } else {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key_Return);
            }
        });
        QTest::keyClicks(dialog.txtfilename, path);
        QTest::keyClick(dialog.txtfilename, Qt::Key_Return);
        boxes.stop();

        QVERIFY(defaultNo);
        QCOMPARE(texts.size(), written ? 2 : 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral("4 of the 7 sections lie outside the sheet: ")),
                 qPrintable(texts.first()));
        QCOMPARE(QFile::exists(path), written);
        if (written) {
            QCOMPARE(focused, QStringList{QStringLiteral("&Yes")});
            QCOMPARE(texts.last(), QStringLiteral("Save to Autocad DXF file to file %1 successfully.").arg(path));
            QCOMPARE(groundLines(path).size(), 7);
        }
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestDrawingQuestions)
#include "tst_drawingquestions.moc"

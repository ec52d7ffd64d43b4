/*
 * Checks the DXF writer apart from the sheet export: what DxfDocument accepts into its tables and
 * model space, and what DxfSerializer makes of it as bytes or as a file. The tests fill a document
 * by hand, serialize it and look at the records that DxfGroupReader finds, or at the raw bytes
 * where code page and line ends matter. Values that cannot be written have to be refused when they
 * are added, leaving the document unchanged. Further tests push long texts and numbers across the
 * end of the writer's buffer, provoke failing saves, and have ezdxf audit a saved drawing.
 */
#include "export/dxfdocument.h"
#include "dxfgroupreader.h"
#include "export/dxfserializer.h"
#include "base/errors.h"
#include "exportfixture.h"
#include "base/numtext.h"
#include "unwritable.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QSet>
#include <QScopeGuard>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace exportfixture;
using testfiles::makeUnwritable;
using testfiles::makeWritable;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The groups of a record without its handle and owner, which depend on the order of writing.
QStringList body(const DxfRecord &record)
{
    // Code and value are joined into one string such as "8=Titleblock", so a single list
    // comparison covers codes, values and their order.
    QStringList out;
    for (const DxfGroup &group : record.groups) {
        if (group.code != 5 && group.code != 330)
            out.append(numtext::repr(group.code) + QLatin1Char('=') + group.value);
    }
    return out;
}

// The entity or table types in file order, for checking a whole sequence at once.
QStringList typesOf(const QList<DxfRecord> &records)
{
    QStringList out;
    for (const DxfRecord &record : records)
        out.append(record.type);
    return out;
}

QStringList namesOf(const QList<DxfRecord> &records)
{
    QStringList out;
    for (const DxfRecord &record : records)
        out.append(record.value(2));
    return out;
}

// A document with one line, polyline, text and hatch, and one layer and style for them to use.
// Several tests share it, and their expected groups, counts and names depend on these exact values
// and on the order of adding.
DxfDocument oneOfEach()
{
    DxfDocument doc;
    doc.addLayer({QStringLiteral("Titleblock"), 5, QStringLiteral("CONTINUOUS"), std::nullopt});
    doc.addTextStyle({QStringLiteral("TitleBlockStyle"), QStringLiteral("Tahoma"), 1.0, 0.0});
    // The style lists layer, line type and colour. Both names differ in case from their table
    // entries, so the output shows whether the writer takes over the table's spelling. No colour
    // is set, so no group 62 may appear.
    doc.add(DxfLine{{QStringLiteral("TITLEBLOCK"), QStringLiteral("CONTINUOUS"), std::nullopt}, {1.5, 2.0}, {3.0, 4.25}});
    doc.add(DxfLwPolyline{{QStringLiteral("Titleblock"), QString(), std::nullopt}, {{0, 0}, {817, 0}, {817, 570}}, false});
    DxfText text;
    text.style = {QStringLiteral("Titleblock"), QString(), 1};
    // The Thai letters are part of code page 874, the é is not. The text therefore needs both ways
    // of writing a character.
    text.text = QStringLiteral("เจ้าของโครงการ é");
    text.insert = {100.0, 50.0};
    text.align = {100.0, 50.0};
    text.height = 2.5;
    text.widthFactor = 0.8;
    text.rotation = 90.0;
    text.textStyle = QStringLiteral("TITLEBLOCKSTYLE");
    text.halign = 2;
    text.valign = 2;
    doc.add(text);
    DxfHatch hatch;
    hatch.style = {QStringLiteral("Titleblock"), QStringLiteral("CONTINUOUS"), 7};
    hatch.boundary = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
    hatch.patternName = QStringLiteral("ANSI31");
    // One family of lines: the angle, a base point, the step to the next line, and an empty list
    // of dashes for unbroken lines.
    hatch.patternLines = {{45.0, {0.0, 0.0}, {-2.2450640303, 2.2450640303}, {}}};
    doc.add(hatch);
    return doc;
}

} // namespace

// The slots work on documents of their own. Those that save use the "writer" output folder under
// different file names or subfolders, so they do not overwrite each other's results.
class TestDxfWriter : public QObject
{
    Q_OBJECT

private slots:
    // A document to which nothing was added must already have the sections, tables, blocks and
    // root dictionary of a complete drawing. The comparisons cover the order as well.
    void newDrawingHasTheStandardStructure()
    {
        const DxfGroupReader dxf(DxfSerializer::toBytes(DxfDocument()));
        QCOMPARE(dxf.headerValue("$ACADVER"), QStringLiteral("AC1015"));
        QCOMPARE(dxf.headerValue("$DWGCODEPAGE"), QStringLiteral("ANSI_874"));

        QStringList sections;
        for (const DxfRecord &record : dxf.records()) {
            // The name of a section is in group 2 of its SECTION record, as is the name of a table
            // in its TABLE record below.
            if (record.type == QLatin1String("SECTION"))
                sections.append(record.value(2));
        }
        QCOMPARE(sections, (QStringList{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
        QCOMPARE(dxf.groups().last().value, QStringLiteral("EOF"));

        QStringList tables;
        for (const DxfRecord &record : dxf.section("TABLES")) {
            if (record.type == QLatin1String("TABLE"))
                tables.append(record.value(2));
        }
        QCOMPARE(tables, (QStringList{"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE",
                                      "BLOCK_RECORD"}));
        QCOMPARE(namesOf(dxf.tableEntries("LTYPE")), (QStringList{"ByBlock", "ByLayer", "Continuous"}));
        QCOMPARE(namesOf(dxf.tableEntries("LAYER")), QStringList{"0"});
        QCOMPARE(namesOf(dxf.tableEntries("STYLE")), QStringList{"Standard"});
        QCOMPARE(namesOf(dxf.tableEntries("APPID")), QStringList{"ACAD"});
        QCOMPARE(namesOf(dxf.tableEntries("DIMSTYLE")), QStringList{"Standard"});
        QCOMPARE(namesOf(dxf.tableEntries("BLOCK_RECORD")), (QStringList{"*Model_Space", "*Paper_Space"}));
        // The head of a table gives its number of entries in group 70; here it must match the
        // three line types listed above.
        QCOMPARE(dxf.tableHead("LTYPE").integer(70), 3);
        for (const DxfRecord &entry : dxf.tableEntries("LAYER"))
            QCOMPARE(entry.values(100), (QStringList{"AcDbSymbolTableRecord", "AcDbLayerTableRecord"}));

        const QList<DxfRecord> blocks = dxf.section("BLOCKS");
        QCOMPARE(typesOf(blocks), (QStringList{"BLOCK", "ENDBLK", "BLOCK", "ENDBLK"}));
        QCOMPARE(blocks[0].value(2), QStringLiteral("*Model_Space"));
        QCOMPARE(blocks[2].value(2), QStringLiteral("*Paper_Space"));

        const QList<DxfRecord> objects = dxf.section("OBJECTS");
        QVERIFY(!objects.isEmpty());
        QCOMPARE(objects[0].type, QStringLiteral("DICTIONARY"));
        // An owner of 0 means no owner: this first dictionary is the root from which the other
        // objects hang.
        QCOMPARE(objects[0].value(330), QStringLiteral("0"));
        QVERIFY(objects[0].values(3).contains("ACAD_GROUP"));
        QVERIFY(objects[0].values(3).contains("ACAD_LAYOUT"));
    }

    // Collects handles and references in one pass and resolves the references afterwards, because
    // an object may refer to one that stands later in the file.
    void handlesAreUniqueAndEveryReferenceResolves()
    {
        const DxfGroupReader dxf(DxfSerializer::toBytes(oneOfEach()));
        QSet<QString> handles;
        qulonglong highest = 0;
        QList<DxfGroup> references;
        for (const DxfRecord &record : dxf.records()) {
            if (record.type == QLatin1String("SECTION"))
                continue; // the header's $HANDSEED is no handle of an object
            for (const DxfGroup &group : record.groups) {
                // Group 5 is the usual handle. DIMSTYLE table entries use 105 in its place, so
                // both codes count.
                if (group.code == 5 || group.code == 105) {
                    QVERIFY2(!handles.contains(group.value), qPrintable(group.value));
                    handles.insert(group.value);
                    // Handles are hexadecimal, so they are read in base 16. Compared as strings,
                    // "9" would come out higher than "10".
                    highest = qMax(highest, group.value.toULongLong(nullptr, 16));
                } else if (group.code == 330 || group.code == 340 || group.code == 350 || group.code == 390) {
                    references.append(group);
                }
            }
        }
        // Makes sure that the loop found the objects; with no handles and no references the checks
        // below would have nothing to fail on.
        QVERIFY(handles.size() > 30);
        // The seed is the next handle a program may give out. It has to lie above the highest one
        // in use, or a new object could get a handle twice.
        QVERIFY(dxf.headerValue("$HANDSEED").toULongLong(nullptr, 16) > highest);
        for (const DxfGroup &group : references) {
            // 0 stands for no object and needs no handle in the file.
            QVERIFY2(group.value == QLatin1String("0") || handles.contains(group.value),
                     qPrintable(numtext::repr(group.code) + QLatin1Char('=') + group.value));
        }
        // Every entity belongs to model space.
        const QString modelSpace = dxf.tableEntries("BLOCK_RECORD").at(0).value(5);
        for (const DxfRecord &entity : dxf.entities())
            QCOMPARE(entity.value(330), modelSpace);
    }

    // Pins the full list of groups for the four kinds of entity. Order counts here, since a
    // subclass marker in group 100 tells to which part the groups after it belong.
    void entitiesCarryTheirGroups()
    {
        const QList<DxfRecord> entities = DxfGroupReader(DxfSerializer::toBytes(oneOfEach())).entities();
        QCOMPARE(typesOf(entities), (QStringList{"LINE", "LWPOLYLINE", "TEXT", "HATCH"}));
        QCOMPARE(body(entities[0]), (QStringList{"100=AcDbEntity", "8=Titleblock", "6=Continuous", "100=AcDbLine",
                                                 "10=1.5", "20=2.0", "30=0.0", "11=3.0", "21=4.25", "31=0.0"}));
        // The polyline was given neither line type nor colour, so groups 6 and 62 are left out
        // instead of being written empty.
        QCOMPARE(body(entities[1]), (QStringList{"100=AcDbEntity", "8=Titleblock", "100=AcDbPolyline", "90=3",
                                                 "70=0", "10=0.0", "20=0.0", "10=817.0", "20=0.0", "10=817.0",
                                                 "20=570.0"}));
        // The marker AcDbText comes twice, with the vertical justification in group 73 after the
        // second. The é appears as the escape \U+00e9.
        QCOMPARE(body(entities[2]),
                 (QStringList{"100=AcDbEntity", "8=Titleblock", "62=1", "100=AcDbText", "10=100.0", "20=50.0",
                              "30=0.0", "40=2.5", "1=เจ้าของโครงการ \\U+00e9", "50=90.0", "41=0.8",
                              "7=TitleBlockStyle", "72=2", "11=100.0", "21=50.0", "31=0.0", "100=AcDbText",
                              "73=2"}));
        // Groups 10, 20 and 30 come first as the elevation point and 210 to 230 as the direction;
        // the boundary's own points start after 93=4. The 0 in 97 means no source entities and the
        // 0 in 98 no seed points.
        QCOMPARE(body(entities[3]),
                 (QStringList{"100=AcDbEntity", "8=Titleblock", "6=Continuous", "62=7", "100=AcDbHatch", "10=0.0",
                              "20=0.0", "30=0.0", "210=0.0", "220=0.0", "230=1.0", "2=ANSI31", "70=0", "71=0",
                              "91=1", "92=3", "72=0", "73=1", "93=4", "10=0.0", "20=0.0", "10=10.0", "20=0.0",
                              "10=10.0", "20=10.0", "10=0.0", "20=0.0", "97=0", "75=1", "76=1", "52=0.0", "41=1.0",
                              "77=0", "78=1", "53=45.0", "43=0.0", "44=0.0", "45=-2.2450640303",
                              "46=2.2450640303", "79=0", "98=0"}));
    }

    void entitiesSpellNamesAsTheirTables()
    {
        // Entities name their layer, line type and style in any case; the drawing
        // spells each as its table entry does. A name without an entry stays.
        DxfDocument doc = oneOfEach();
        // "Notes" has no layer entry and has to stay as it is, while "bylayer" matches the
        // standard entry and becomes "ByLayer".
        doc.add(DxfLine{{QStringLiteral("Notes"), QStringLiteral("bylayer"), std::nullopt}, {0, 0}, {1, 1}});
        DxfText text;
        text.style.layer = QStringLiteral("titleBLOCK");
        text.text = QStringLiteral("x");
        text.textStyle = QStringLiteral("standard");
        doc.add(text);
        const QList<DxfRecord> entities = DxfGroupReader(DxfSerializer::toBytes(doc)).entities();
        QCOMPARE(entities.size(), 6);
        QStringList layers, linetypes, styles;
        for (const DxfRecord &entity : entities) {
            layers.append(entity.value(8));
            linetypes.append(entity.value(6));
            styles.append(entity.value(7));
        }
        // The last two values belong to the entities added here and the first four to oneOfEach().
        // In the lists below an empty string means that the entity has no such group.
        QCOMPARE(layers, (QStringList{"Titleblock", "Titleblock", "Titleblock", "Titleblock", "Notes", "Titleblock"}));
        QCOMPARE(linetypes, (QStringList{"Continuous", "", "", "Continuous", "ByLayer", ""}));
        QCOMPARE(styles, (QStringList{"", "", "TitleBlockStyle", "", "", "Standard"}));
    }

    // Covers an entry of a new document and an added one for each of the three tables. Apart from
    // the layer "0", the names differ in case from the entry they must find.
    void tableNamesCompareWithoutCase_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::newRow("standard line type") << "LTYPE" << "CONTINUOUS";
        QTest::newRow("own line type") << "LTYPE" << "dot2";
        QTest::newRow("standard layer") << "LAYER" << "0";
        QTest::newRow("own layer") << "LAYER" << "TITLEBLOCK";
        QTest::newRow("standard style") << "STYLE" << "STANDARD";
        QTest::newRow("own style") << "STYLE" << "titleblockstyle";
    }

    void tableNamesCompareWithoutCase()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        DxfDocument doc;
        doc.addLineType({QStringLiteral("DOT2"), QStringLiteral("..."), 0.125, {0.0, -0.125}});
        doc.addLayer({QStringLiteral("Titleblock"), 5, QStringLiteral("CONTINUOUS"), std::nullopt});
        doc.addTextStyle({QStringLiteral("TitleBlockStyle"), QStringLiteral("Tahoma"), 1.0, 0.0});
        // Taken after the valid entries are in, so the comparison at the end shows whether a
        // refused second entry changed something.
        const QByteArray before = DxfSerializer::toBytes(doc);

        if (table == QLatin1String("LTYPE")) {
            QVERIFY(doc.findLineType(name));
            QVERIFY_THROWS_EXCEPTION(InvalidValueError, doc.addLineType({name, QString(), 0.0, {}}));
        } else if (table == QLatin1String("LAYER")) {
            QVERIFY(doc.findLayer(name));
            QVERIFY_THROWS_EXCEPTION(InvalidValueError, doc.addLayer({name, 7, QStringLiteral("Continuous"), {}}));
        } else {
            QVERIFY(doc.findTextStyle(name));
            QVERIFY_THROWS_EXCEPTION(InvalidValueError, doc.addTextStyle({name, QStringLiteral("txt"), 1.0, 0.0}));
        }
        QCOMPARE(DxfSerializer::toBytes(doc), before);
        // Only case is overlooked: a name with a blank in it is another name.
        QVERIFY(!doc.findLayer(QStringLiteral("Title block")));
    }

    // A row carries a function that tries to add one bad value. The values differ in type and
    // place, so a column of plain numbers could not hold them.
    void valuesOutOfRangeAreRefused_data()
    {
        QTest::addColumn<std::function<void(DxfDocument &)>>("add");
        // Captured by copy in the lambdas below, because they run in the test after this function
        // has ended and its local variables are gone.
        const DxfEntityStyle layer0;
        QTest::newRow("line start x NaN") << std::function<void(DxfDocument &)>(
            [=](DxfDocument &d) { d.add(DxfLine{layer0, {NaN, 0}, {1, 1}}); });
        QTest::newRow("line end y inf") << std::function<void(DxfDocument &)>(
            [=](DxfDocument &d) { d.add(DxfLine{layer0, {0, 0}, {1, -Inf}}); });
        QTest::newRow("polyline vertex") << std::function<void(DxfDocument &)>(
            [=](DxfDocument &d) { d.add(DxfLwPolyline{layer0, {{0, 0}, {Inf, 1}}, false}); });
        QTest::newRow("text height") << std::function<void(DxfDocument &)>([](DxfDocument &d) {
            DxfText t;
            t.height = NaN;
            d.add(t);
        });
        QTest::newRow("text rotation") << std::function<void(DxfDocument &)>([](DxfDocument &d) {
            DxfText t;
            t.rotation = Inf;
            d.add(t);
        });
        QTest::newRow("text alignment point") << std::function<void(DxfDocument &)>([](DxfDocument &d) {
            DxfText t;
            t.align = {0, NaN};
            d.add(t);
        });
        QTest::newRow("text width factor") << std::function<void(DxfDocument &)>([](DxfDocument &d) {
            DxfText t;
            t.widthFactor = -Inf;
            d.add(t);
        });
        QTest::newRow("hatch vertex") << std::function<void(DxfDocument &)>([](DxfDocument &d) {
            DxfHatch h;
            h.patternName = QStringLiteral("ANSI31");
            h.boundary = {{0, 0}, {NaN, 0}, {1, 1}};
            d.add(h);
        });
        // Colour numbers end at 256, which means the colour of the layer, so 257 is the first one
        // beyond.
        QTest::newRow("entity colour 257") << std::function<void(DxfDocument &)>(
            [](DxfDocument &d) { d.add(DxfLine{{QStringLiteral("0"), QString(), 257}, {0, 0}, {1, 1}}); });
        QTest::newRow("text justification") << std::function<void(DxfDocument &)>([](DxfDocument &d) {
            DxfText t;
            // The vertical codes run from 0 for the baseline to 3 for the top.
            t.valign = 4;
            d.add(t);
        });
        // 0 means the colour of the block, which makes sense for an entity but gives a layer no
        // colour of its own.
        QTest::newRow("layer colour 0") << std::function<void(DxfDocument &)>(
            [](DxfDocument &d) { d.addLayer({QStringLiteral("L"), 0, QStringLiteral("Continuous"), {}}); });
        // The largest line weight DXF knows is 211, or 2.11 mm.
        QTest::newRow("lineweight 300") << std::function<void(DxfDocument &)>(
            [](DxfDocument &d) { d.addLayer({QStringLiteral("L"), 1, QStringLiteral("Continuous"), 300}); });
        QTest::newRow("empty layer name") << std::function<void(DxfDocument &)>(
            [](DxfDocument &d) { d.addLayer({QString(), 1, QStringLiteral("Continuous"), {}}); });
        QTest::newRow("line type element") << std::function<void(DxfDocument &)>(
            [](DxfDocument &d) { d.addLineType({QStringLiteral("X"), QString(), 1.0, {NaN}}); });
    }

    // The exception must come from the add call, before anything is stored. Equal bytes before and
    // after show that no half-added entry or entity remains.
    void valuesOutOfRangeAreRefused()
    {
        QFETCH(std::function<void(DxfDocument &)>, add);
        DxfDocument doc;
        const QByteArray before = DxfSerializer::toBytes(doc);
        QVERIFY_THROWS_EXCEPTION(InvalidValueError, add(doc));
        QCOMPARE(DxfSerializer::toBytes(doc), before);
    }

    void controlCharactersBecomeBlanks()
    {
        DxfDocument doc;
        doc.addLayer({QStringLiteral("Sec\ntion"), 7, QStringLiteral("Continuous"), {}});
        DxfText text;
        // The layer was added with "\n" and is named here with "\r". Both turn into a blank, so
        // the two names meet as "Sec tion".
        text.style.layer = QStringLiteral("Sec\rtion");
        // The control ranges end at U+001F and U+009F; a no-break space is no control.
        text.text = QStringLiteral("KM 0+100\r\n  0\r\nLINE\t\x01\x7f\u0085end\x1f\u009f\u00a0|");
        doc.add(text);

        // A name edited after it was added once is checked again.
        QString layer = QString::fromLatin1("Notes");
        doc.add(DxfLine{{layer, QString(), std::nullopt}, {0, 0}, {1, 1}});
        // Index 2 is the "t" of "Notes", so the second line must come out on "No es" while the
        // first keeps "Notes".
        layer[2] = QLatin1Char('\n');
        doc.add(DxfLine{{layer, QString(), std::nullopt}, {0, 0}, {1, 1}});

        const DxfGroupReader dxf(DxfSerializer::toBytes(doc));
        const QList<DxfRecord> entities = dxf.entities();
        QCOMPARE(typesOf(entities), (QStringList{"TEXT", "LINE", "LINE"}));
        QCOMPARE(entities[1].value(8), QStringLiteral("Notes"));
        QCOMPARE(entities[2].value(8), QStringLiteral("No es"));
        // One blank stands for one control character: the tab, U+0001, U+007F and U+0085 give the
        // four before "end", U+001F and U+009F the two after it. The no-break space is kept.
        QCOMPARE(entities[0].value(1), QStringLiteral("KM 0+100    0  LINE    end  \u00a0|"));
        QCOMPARE(entities[0].value(8), QStringLiteral("Sec tion"));
        QCOMPARE(namesOf(dxf.tableEntries("LAYER")), (QStringList{"0", "Sec tion"}));
        // The lookup uses the cleaned name as well, and still overlooks case.
        QVERIFY(doc.findLayer(QStringLiteral("SEC TION")));
    }

    // Characters of the page take one byte. Others are written as \U+ and hexadecimal digits in
    // lower case: four digits as a rule, eight for a character beyond U+FFFF such as U+1F600.
    void textsAreInCodePage874_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("thai and baht") << QStringLiteral("ก฿") << QByteArray("\xA1\xDF");
        QTest::newRow("euro and ellipsis") << QStringLiteral("€…") << QByteArray("\x80\x85");
        QTest::newRow("outside the page") << QStringLiteral("é°") << QByteArray("\\U+00e9\\U+00b0");
        QTest::newRow("beyond the plane") << QString::fromUcs4(U"\U0001F600") << QByteArray("\\U+0001f600");
        QTest::newRow("ascii") << QStringLiteral("KM 0+100") << QByteArray("KM 0+100");
    }

    void textsAreInCodePage874()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        DxfDocument doc;
        DxfText entity;
        entity.text = text;
        doc.add(entity);
        const QByteArray file = DxfSerializer::toBytes(doc);
        // Looks for the complete group: the code 1 padded to three places, the value, and CR LF
        // after both. A value that is cut short or followed by something else does not match. On
        // failure the end of the file is shown, where the entity is to be found.
        QVERIFY2(file.contains("\r\n  1\r\n" + bytes + "\r\n"), file.right(400).constData());
    }

    // A number is written with the digits needed to read back the same double, and keeps ".0" when
    // it is whole. 0.1 + 0.2 therefore needs all of 0.30000000000000004.
    void realsReadBackTheSame_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 570.0 << "570.0";
        QTest::newRow("tenths") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("small") << 1e-05 << "1e-05";
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        QTest::newRow("millimetres") << 408.53333333333336 << "408.53333333333336";
    }

    void realsReadBackTheSame()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        DxfDocument doc;
        doc.add(DxfLine{{}, {value, 0.0}, {0.0, 0.0}});
        const DxfRecord line = DxfGroupReader(DxfSerializer::toBytes(doc)).entities().at(0);
        QCOMPARE(line.value(10), text);
        const double back = line.real(10);
        // The sign has a check of its own, since -0.0 and 0.0 compare as equal and the next line
        // would let a lost sign pass.
        QCOMPARE(std::signbit(back), std::signbit(value));
        QCOMPARE(back, value);
    }

    // The document takes the empty polyline and the hatch without a boundary, so its model space
    // counts three. They are dropped during writing, and the line after them must still come out.
    void emptyPolylinesAreDroppedWhenWritten()
    {
        DxfDocument doc;
        doc.add(DxfLwPolyline{{}, {}, false});
        DxfHatch hatch;
        hatch.patternName = QStringLiteral("ANSI31");
        doc.add(hatch);
        doc.add(DxfLine{{}, {0, 0}, {1, 1}});
        QCOMPARE(doc.modelspace().size(), 3);
        QCOMPARE(typesOf(DxfGroupReader(DxfSerializer::toBytes(doc)).entities()), QStringList{"LINE"});
    }

    void saveWritesTheBytesWhole()
    {
        const QString path = outputDir("writer") + "/whole.dxf";
        // If the save wrote over the old content without shortening it, the file would end in x
        // characters and the comparison would fail.
        QVERIFY(writeBytes(path, QByteArray(100000, 'x'))); // longer than the drawing
        const DxfDocument doc = oneOfEach();
        DxfSerializer::saveAs(doc, path);
        QCOMPARE(readBytes(path), DxfSerializer::toBytes(doc));
    }

    // A drawing far larger than the writer's buffer, with texts longer than that buffer
    // (plain and Thai) among many small groups: the file holds every group once, in order.
    void largeDrawingIsSavedInFull()
    {
        const QString plain(200000, QLatin1Char('k'));
        const QString thai(100000, QChar(0x0E01));
        constexpr int lines = 20000;
        DxfDocument doc;
        for (int i = 0; i < lines; ++i) {
            if (i == lines / 3 || i == 2 * lines / 3) {
                DxfText text;
                text.text = i == lines / 3 ? plain : thai;
                doc.add(text);
            }
            // The coordinates depend on i, so a line that is lost, doubled or out of place shows
            // up when they are read back. The 1e-5 * i also gives numbers of varying length.
            doc.add(DxfLine{{}, {i + 0.25, -0.5 * i}, {double(i), 1e-5 * i}});
        }
        const QString path = outputDir("writer") + "/large.dxf";
        DxfSerializer::saveAs(doc, path);
        const QByteArray file = readBytes(path);
        // Saving to a file and writing to memory must agree byte for byte, even when the drawing
        // fills the buffer many times.
        QCOMPARE(file, DxfSerializer::toBytes(doc));

        const QList<DxfRecord> entities = DxfGroupReader(file).entities();
        QCOMPARE(entities.size(), lines + 2);
        QCOMPARE(entities.at(lines / 3).value(1), plain);
        QCOMPARE(entities.at(2 * lines / 3 + 1).value(1), thai);
        // Counts the lines apart from the entity index, which the two texts shift. The count at
        // the end makes sure that none is missing.
        int line = 0;
        for (const DxfRecord &entity : entities) {
            if (entity.type != QLatin1String("LINE"))
                continue;
            QCOMPARE(entity.real(10), line + 0.25);
            QCOMPARE(entity.real(21), 1e-5 * line);
            ++line;
        }
        QCOMPARE(line, lines);
    }

    void groupsAtTheBufferEnd_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("thai");
        // The writer hands its buffer on at 64 KiB; a text longer than that goes past it.
        constexpr int bufferBytes = 64 * 1024;
        // Thai and plain letters both take one byte in the file, so the same lengths apply to
        // both; they differ in memory, where the Thai text is not ASCII.
        for (const bool thai : {false, true}) {
            QTest::addRow("%s texts of %d down to %d characters", thai ? "Thai" : "plain", bufferBytes + 1,
                          bufferBytes - 38)
                << bufferBytes + 1 << thai;
            // Here the text ends some 200 bytes before the buffer size, so that the groups of the
            // lines after it are the ones that reach the end.
            QTest::addRow("%s texts, then numbers across the end", thai ? "Thai" : "plain") << bufferBytes - 200 << thai;
        }
    }

    // A text one above, at and below the buffer's size and every length down from there
    // by more than the longest group, then lines of the longest numbers, whose groups
    // meet the end of the buffer at every offset: each group is read back whole.
    void groupsAtTheBufferEnd()
    {
        QFETCH(int, length);
        QFETCH(bool, thai);
        // The smallest normal double, negated. Written out it has 24 characters, as has the
        // largest double with its sign. With a three-place code and two line ends the group is 3 +
        // 2 + 24 + 2 = 31 bytes long.
        constexpr double longest = -2.2250738585072014e-308;
        // 40 steps of one byte are more than those 31 bytes, so the end of the buffer falls at
        // each place within a group once. The lengths run from 65537 down to 65498 in the first
        // rows.
        for (int shift = 0; shift < 40; ++shift) {
            DxfDocument doc;
            DxfText text;
            text.text = QString(length - shift, thai ? QChar(0x0E01) : QLatin1Char('k'));
            doc.add(text);
            for (int i = 0; i < 4; ++i)
                doc.add(DxfLine{{}, {longest, -1.7976931348623157e308}, {double(i), longest * i}});
            const QList<DxfRecord> entities = DxfGroupReader(DxfSerializer::toBytes(doc)).entities();
            QCOMPARE(entities.size(), 5);
            QCOMPARE(entities.at(0).value(1), text.text);
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(entities.at(1 + i).value(10), QStringLiteral("-2.2250738585072014e-308"));
                QCOMPARE(entities.at(1 + i).value(20), QStringLiteral("-1.7976931348623157e+308"));
                QCOMPARE(entities.at(1 + i).real(11), double(i));
                // Computed the same way as when the line was added, so the value read back must be
                // exactly equal.
                QCOMPARE(entities.at(1 + i).real(21), longest * i);
            }
        }
    }

    // A folder that does not exist is reported as a FileError, but not as a refused permission, so
    // a caller can tell the two cases apart. The save must not create the file.
    void saveIntoAMissingFolderIsAnInputOutputError()
    {
        const QString path = outputDir("writer") + "/no-such-folder/drawing.dxf";
        try {
            DxfSerializer::saveAs(DxfDocument(), path);
            QFAIL("no error");
        } catch (const FileError &error) {
            QVERIFY(!error.permissionDenied());
            QVERIFY(!error.message().isEmpty());
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    // With the folder locked, the file itself is not, yet the save must be refused in both cases
    // and the old drawing kept.
    void saveOverARefusedFileIsAPermissionErrorAndKeepsIt_data()
    {
        QTest::addColumn<bool>("lockFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }

    void saveOverARefusedFileIsAPermissionErrorAndKeepsIt()
    {
        QFETCH(bool, lockFolder);
        const QString dir = outputDir(lockFolder ? "writer/locked-folder" : "writer/locked-file");
        const QString path = dir + "/old.dxf";
        // An earlier run that was broken off may have left the folder or the file locked. The
        // folder is opened first, since its content is then written anew.
        makeWritable(dir);
        makeWritable(path);
        const QByteArray old("old drawing, not to be touched");
        QVERIFY(writeBytes(path, old));
        const QString locked = lockFolder ? dir : path;
        // Fails the test rather than passing it over, because without the lock the save would
        // succeed and nothing would have been checked.
        if (!makeUnwritable(locked))
            QFAIL("cannot make the file unwritable (chattr +i as root, or mode bits), so the refused write cannot be checked");
        // Whatever happens below, the build tree must stay removable.
        auto restore = qScopeGuard([&locked] { makeWritable(locked); });
        bool permission = false;
        QString message;
        try {
            DxfSerializer::saveAs(oneOfEach(), path);
        } catch (const FileError &error) {
            permission = error.permissionDenied();
            message = error.message();
        }
        // From here on the lock is lifted by hand, before the checks: the file has to be readable
        // and the folder listed whatever the outcome. The guard covers the stretch before, where
        // another exception could leave the test.
        restore.dismiss();
        makeWritable(locked);
        QVERIFY2(permission, qPrintable(message));
        QVERIFY(!message.isEmpty());
        QCOMPARE(readBytes(path), old);
        // The old file must be the only one in the folder, so a refused save may not leave a
        // partly written file beside it.
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"old.dxf"});
    }

    // The small drawing goes through ezdxf as well, which checks the structure independently of
    // DxfGroupReader. No errors and no repairs are accepted.
    void ezdxfAuditsTheDrawingClean()
    {
        const QString path = outputDir("writer") + "/one-of-each.dxf";
        DxfSerializer::saveAs(oneOfEach(), path);
        const ScriptResult result = runReader("dxfaudit.py", path);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(result.json.value("dxfversion").toString(), QStringLiteral("AC1015"));
        QCOMPARE(result.json.value("encoding").toString(), QStringLiteral("cp874"));
        QVERIFY2(result.json.value("errors").toArray().isEmpty(),
                 QJsonDocument(result.json.value("errors").toArray()).toJson().constData());
        QVERIFY2(result.json.value("fixes").toArray().isEmpty(),
                 QJsonDocument(result.json.value("fixes").toArray()).toJson().constData());
        QCOMPARE(result.json.value("entities").toArray().size(), 4);
        // ezdxf compares names exactly: each entity's names are those of table entries.
        QCOMPARE(result.json.value("entitylayers").toArray(), QJsonArray{"Titleblock"});
        // The polyline and the text name no line type, so the one name comes from the line and the
        // hatch.
        QCOMPARE(result.json.value("entitylinetypes").toArray(), QJsonArray{"Continuous"});
        QCOMPARE(result.json.value("textstyles").toArray(), QJsonArray{"TitleBlockStyle"});
        // ezdxf decodes the code page; the escape of a character outside it stays as written.
        QCOMPARE(result.json.value("texts").toArray().at(0).toString(), QStringLiteral("เจ้าของโครงการ \\U+00e9"));
    }
};

// This file has a main function of its own, so it has to be built as a separate program from the
// sheet tests. That also lets both define a namesOf and an outputDir user of their own without a
// clash.
QTEST_GUILESS_MAIN(TestDxfWriter)
#include "tst_dxfwriter.moc"

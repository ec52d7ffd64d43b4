// The five drawing entity classes: defaults, independence and the drawn-tag rule.
#include "drawing/dcentities.h"
#include "entitydump.h"

#include <QtTest>

// Checks the plain data objects that make up a drawing list, together with the two helpers that
// read such a list. The entities start from fixed defaults, and both helpers depend on them:
// drawnEntity hands out an entity when its tag and its class agree, and dumpEntities prints just
// the fields that differ from their default. Changing a default therefore also changes the dumps
// that the drawing step tests compare. The slots build their own entities, so they can run in any
// order.
class TestDCEntities : public QObject
{
    Q_OBJECT

private slots:
    void newEntitiesHoldTheirDefaults();
    void newEntitiesShareNoPoints();
    void consumersDrawOnlyKnownTags();
    void dumpShowsChangedFieldsInOrder();
};

void TestDCEntities::newEntitiesHoldTheirDefaults()
{
    const TextDCEntity text;
    QCOMPARE(text.entityname, QStringLiteral("Text"));
    QVERIFY(text.text.isEmpty() && text.startinsert.isEmpty() && text.stopinsert.isEmpty());
    QCOMPARE(text.color, 0);
    QCOMPARE(text.height, 2.0);
    QCOMPARE(text.rotationangle, 0.0);
    QCOMPARE(text.obliqueangle, 0.0);
    QCOMPARE(text.hozalignment, 1);
    QCOMPARE(text.vertalignment, 1);
    QCOMPARE(text.facename, QStringLiteral("ARIAL"));
    QCOMPARE(text.stretch, 100);
    QVERIFY(text.layername.isEmpty() && text.description.isEmpty());
    QCOMPARE(text.acadtextstyle, QStringLiteral("STANDARD"));
    QCOMPARE(text.acadtextheight, 0.2);
    // Being the default, this value is left out of dumps; acadhvalign shows up there when a text
    // is aligned otherwise.
    QCOMPARE(text.acadhvalign, QStringLiteral("MIDDLE_RIGHT"));
    QCOMPARE(text.acadtextwidth, 1.0);
    QCOMPARE(text.weight, 25);

    const LineDCEntity line;
    QCOMPARE(line.entityname, QStringLiteral("Line"));
    QVERIFY(line.startinsert.isEmpty() && line.stopinsert.isEmpty());
    QCOMPARE(line.linetype, 0);
    QCOMPARE(line.color, 0);
    QCOMPARE(line.lineweight, 0.25);
    QVERIFY(line.layername.isEmpty() && line.description.isEmpty() && line.data.isEmpty());
    QCOMPARE(line.acadltype, QStringLiteral("CONTINUOUS"));

    const PolylineDCEntity outline;
    QCOMPARE(outline.entityname, QStringLiteral("Polyline"));
    QCOMPARE(outline.linetype, 0);
    QCOMPARE(outline.color, 0);
    QCOMPARE(outline.lineweight, 0.25);
    QVERIFY(outline.vertexes.isEmpty());
    QVERIFY(outline.canfill);
    QVERIFY(!outline.closed);
    QVERIFY(outline.layername.isEmpty() && outline.description.isEmpty());
    QCOMPARE(outline.acadltype, QStringLiteral("CONTINUOUS"));

    const PolylinePathDCEntity path;
    QCOMPARE(path.entityname, QStringLiteral("PolylinePath"));
    QVERIFY(path.vertexes.isEmpty());
    QCOMPARE(path.linetype, 0);
    QCOMPARE(path.color, 0);
    QCOMPARE(path.lineweight, 0.25);
    QVERIFY(path.layername.isEmpty() && path.description.isEmpty());
    QCOMPARE(path.acadltype, QStringLiteral("CONTINUOUS"));

    const PolygonPathDCEntity polygon;
    QCOMPARE(polygon.entityname, QStringLiteral("PolygonPath"));
    QVERIFY(polygon.vertexes.isEmpty());
    QVERIFY(polygon.canfill);
    QCOMPARE(polygon.linetype, 0);
    QCOMPARE(polygon.forecolor, 0);
    QCOMPARE(polygon.brushcolor, 0);
    QCOMPARE(polygon.lineweight, 0.25);
    // PolylineDCEntity starts open, this class starts closed, so a dump mentions closed here once
    // it has been turned off.
    QVERIFY(polygon.closed);
    QVERIFY(polygon.layername.isEmpty() && polygon.description.isEmpty() && polygon.data.isEmpty());
    // The inner parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(polygon.area, (CutFillAreaValue{1, 0.0}));
    QCOMPARE(polygon.acadltype, QStringLiteral("CONTINUOUS"));
}

void TestDCEntities::newEntitiesShareNoPoints()
{
    PolygonPathDCEntity a;
    const PolygonPathDCEntity b;
    // The new point must reach neither b, created before the append, nor an entity created after
    // it; a shared default list would fail one of the two checks.
    a.vertexes.append({1.0, 2.0});
    QVERIFY(b.vertexes.isEmpty());
    QVERIFY(PolygonPathDCEntity().vertexes.isEmpty());
}

void TestDCEntities::consumersDrawOnlyKnownTags()
{
    auto outline = std::make_shared<PolylineDCEntity>();
    outline->vertexes = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}};
    QVERIFY(!drawnEntity<PolylineDCEntity>(outline)); // left at "Polyline": drawn by none
    // The tag alone decides here: class and vertexes stay the same, yet the outline is drawn once
    // the tag changes.
    outline->entityname = QStringLiteral("Polygon");
    QCOMPARE(drawnEntity<PolylineDCEntity>(outline), outline.get());

    // A null entry is legal in a list and yields a null pointer, so consumers can pass entries on
    // unchecked.
    QVERIFY(!drawnEntity<LineDCEntity>(DCEntityPtr()));
    const DCEntityPtr text = std::make_shared<TextDCEntity>();
    QVERIFY(drawnEntity<TextDCEntity>(text));
    QVERIFY(!drawnEntity<LineDCEntity>(text));
    // Tag and class contradict each other here, so the entity is drawn neither as a line nor as a
    // text.
    auto renamed = std::make_shared<LineDCEntity>();
    renamed->entityname = QStringLiteral("Text");
    QVERIFY(!drawnEntity<LineDCEntity>(renamed));
    QVERIFY(!drawnEntity<TextDCEntity>(renamed));
}

void TestDCEntities::dumpShowsChangedFieldsInOrder()
{
    DCEntityList list{std::make_shared<TextDCEntity>(), nullptr, std::make_shared<PolylineDCEntity>()};
    auto polygon = std::make_shared<PolygonPathDCEntity>();
    // The negative zero must survive as "-0.0" in the dump, so a lost sign is noticed.
    polygon->vertexes = {{1.5, -0.0}, {2.0, 3.0}};
    polygon->area = {-1, 12.34};
    polygon->data = QStringLiteral("Fill area = 12.3 sq.m.");
    // Set last but printed before area: the dump follows a fixed field order, not the order of
    // assignment.
    polygon->closed = false;
    list.append(polygon);
    QCOMPARE(dumpEntities(list),
             QStringList({"Text", "null", "Polyline",
                          "PolygonPath vertexes=[[1.5, -0.0], [2.0, 3.0]] closed=false area=[-1, 12.34] "
                          "data=\"Fill area = 12.3 sq.m.\""}));
}

QTEST_GUILESS_MAIN(TestDCEntities)
#include "tst_dcentities.moc"

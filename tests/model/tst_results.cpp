/*
 * Checks the value objects GroundTypicalIntersection and PolygonCutFillArea, the error
 * WrongFormatXSError and the signal of DirtyDataNeedSave. Each test builds its own objects on the
 * stack, so the tests share no state and need no order among themselves. Several of them write
 * through one accessor and look through another, because the accessors hand out references to what
 * is stored. The data-driven tests take their rows from the slot of the same name ending in _data,
 * which Qt Test calls first.
 */
#include "model/dirtydataneedsave.h"
#include "base/errors.h"
#include "model/groundtypicalintersection.h"

#include <QSignalSpy>
#include <QtTest>

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void freshIntersection();
    void freshObjectsShareNothing();
    void gettersReturnTheStoredSequences();
    void deleteThenGetFails_data();
    void deleteThenGetFails();
    void setAfterDeleteRestores();
    void wrongFormatErrorCarriesMessageOnly_data();
    void wrongFormatErrorCarriesMessageOnly();
    void wrongFormatErrorReachesItsOwnHandler();
    void needSaveSignal();
};

void TestResults::freshIntersection()
{
    GroundTypicalIntersection r;
    QCOMPARE(r.sectionname(), QString());
    QCOMPARE(r.sectionno(), 0);
    QCOMPARE(r.numintpoint(), 0);
    QCOMPARE(r.numloop(), 0);
    QCOMPARE(r.cancalcarea(), false);
    QVERIFY(r.nointtypicals().isEmpty());
    QVERIFY(r.nointgrounds().isEmpty());
    QVERIFY(r.pointints().isEmpty());
    QVERIFY(r.polygonareas().areas().isEmpty());
    QVERIFY(r.polygonareas().polygons().isEmpty());
}

void TestResults::freshObjectsShareNothing()
{
    GroundTypicalIntersection a;
    GroundTypicalIntersection b;
    // Writes through the references of a must not show in b, so the starting containers have to be
    // made anew for each object.
    a.get_pointints().append({-5.0, 10.0});
    a.get_nointgrounds().append(0);
    a.get_polygonareas().get_areas().append(-25.0);
    QVERIFY(b.pointints().isEmpty());
    QVERIFY(b.nointgrounds().isEmpty());
    QVERIFY(b.polygonareas().areas().isEmpty());
    // The area object sits behind a shared pointer, so two fresh objects could point at one and
    // the same; comparing addresses catches that even while both are empty.
    QVERIFY(&a.polygonareas() != &b.polygonareas());

    PolygonCutFillArea p;
    PolygonCutFillArea q;
    p.get_polygons().append({{0.0, 0.0}, {1.0, 1.0}});
    QVERIFY(q.polygons().isEmpty());
}

void TestResults::gettersReturnTheStoredSequences()
{
    GroundTypicalIntersection r;
    r.get_pointints().append({5.0, 10.0});
    // The accessor without the get_ prefix gives a writable reference too, so both appends land in
    // one list.
    r.pointints().append({6.0, 11.0});
    QCOMPARE(r.get_pointints(), (OffsetElevationList{{5.0, 10.0}, {6.0, 11.0}}));
    auto replacement = std::make_shared<PolygonCutFillArea>();
    replacement->get_areas().append(25.0);
    r.set_polygonareas(replacement);
    // Equal addresses show that the setter keeps the given object itself and not a copy of it.
    QCOMPARE(&r.get_polygonareas(), replacement.get());
    QCOMPARE(r.polygonareas().areas(), (QList<double>{25.0}));
}

void TestResults::deleteThenGetFails_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name : {"numintpoint", "numloop", "cancalcarea", "nointtypicals", "nointgrounds",
                             "pointints", "sectionname", "sectionno", "polygonareas", "areas", "polygons"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResults::deleteThenGetFails()
{
    QFETCH(QString, field);
    GroundTypicalIntersection r;
    // Refers to the area object that r holds, so the rows "areas" and "polygons" delete and read
    // inside r.
    PolygonCutFillArea &p = r.polygonareas();
    // Maps a field name to a pair of calls, the first deleting the field and the second reading
    // it.
    const QHash<QString, std::pair<std::function<void()>, std::function<void()>>> ops = {
        {"numintpoint", {[&] { r.del_numintpoint(); }, [&] { (void)r.get_numintpoint(); }}},
        {"numloop", {[&] { r.del_numloop(); }, [&] { (void)r.get_numloop(); }}},
        {"cancalcarea", {[&] { r.del_cancalcarea(); }, [&] { (void)r.get_cancalcarea(); }}},
        {"nointtypicals", {[&] { r.del_nointtypicals(); }, [&] { (void)r.get_nointtypicals(); }}},
        {"nointgrounds", {[&] { r.del_nointgrounds(); }, [&] { (void)r.get_nointgrounds(); }}},
        {"pointints", {[&] { r.del_pointints(); }, [&] { (void)r.get_pointints(); }}},
        {"sectionname", {[&] { r.del_sectionname(); }, [&] { (void)r.get_sectionname(); }}},
        {"sectionno", {[&] { r.del_sectionno(); }, [&] { (void)r.get_sectionno(); }}},
        {"areas", {[&] { p.del_areas(); }, [&] { (void)p.get_areas(); }}},
        {"polygons", {[&] { p.del_polygons(); }, [&] { (void)p.get_polygons(); }}},
    };
    // This field has no entry in the map: looking it up there would give two empty functions, and
    // calling one throws std::bad_function_call.
    if (field == QLatin1String("polygonareas")) {
        r.del_polygonareas();
        QVERIFY_THROWS_EXCEPTION(MissingFieldError, r.get_polygonareas());
        QVERIFY_THROWS_EXCEPTION(MissingFieldError, r.del_polygonareas());
        return;
    }
    // The lookup returns a temporary pair, which the const reference keeps alive to the end of the
    // function.
    const auto &[del, get] = ops.value(field);
    del();
    // Written out instead of using the macro because the name carried by the exception is compared
    // as well.
    try {
        get();
        QFAIL("get_ after del_ succeeded");
    } catch (const MissingFieldError &e) {
        QCOMPARE(e.field(), field);
    }
    // A deleted field cannot be deleted a second time.
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, del());
}

void TestResults::setAfterDeleteRestores()
{
    GroundTypicalIntersection r;
    r.del_numloop();
    r.set_numloop(3);
    QCOMPARE(r.get_numloop(), 3);
    r.del_numloop();
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, r.numloop());
}

void TestResults::wrongFormatErrorCarriesMessageOnly_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("sentence") << QStringLiteral("The file is not a Quillet section file.");
    QTest::newRow("empty") << QString();
    // Letters outside ASCII show that what() carries the message as UTF-8.
    QTest::newRow("Thai") << QStringLiteral("ไฟล์ \"a.txt\" ผิดรูปแบบ");
}

void TestResults::wrongFormatErrorCarriesMessageOnly()
{
    QFETCH(QString, message);
    const WrongFormatXSError error(message);
    QCOMPARE(error.message(), message);
    QCOMPARE(QString::fromUtf8(error.what()), message);
}

void TestResults::wrongFormatErrorReachesItsOwnHandler()
{
    QString reached;
    try {
        // Handlers are tried in order, so if the thrown type derived from FileError or
        // InvalidValueError, an earlier one would take it and reached would be "io" or "value".
        throw WrongFormatXSError(QStringLiteral("wrong"));
    } catch (const FileError &) {
        reached = QStringLiteral("io");
    } catch (const InvalidValueError &) {
        reached = QStringLiteral("value");
    } catch (const WrongFormatXSError &e) {
        reached = e.message();
    }
    QCOMPARE(reached, QStringLiteral("wrong"));
}

void TestResults::needSaveSignal()
{
    DirtyDataNeedSave unconnected;
    unconnected.emitNeedSaveSignal(1); // no receiver: nothing happens
    DirtyDataNeedSave notifier;
    QVERIFY(!notifier.parent());
    QSignalSpy spy(&notifier, &DirtyDataNeedSave::needsave);
    // Neither 0 nor -1 is filtered out: both calls emit, and the number arrives unchanged.
    notifier.emitNeedSaveSignal(0);
    notifier.emitNeedSaveSignal(-1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).toInt(), -1);
}

QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"

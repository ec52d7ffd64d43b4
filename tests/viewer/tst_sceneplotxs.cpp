// One section's entities become scene items: dispatch, paper-to-picture mapping, pens,
// fonts, text placement, and the light text item against QGraphicsTextItem.
#include "common/paper.h"
#include "common/gui/screenratio.h"
#include "viewer/cutfillareapathgraphicsitem.h"
#include "viewer/fontweight.h"
#include "viewer/polylinepathgraphicsitem.h"
#include "viewer/sceneplotxs.h"
#include "viewer/sectiontextitem.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

// Builds small lists of paper entities by hand, feeds them to a scenePlotXS and checks the
// graphics items that come out. The helpers make entities with known positions and colours, and
// itemsOf picks items of one type back out of the scene. Expected positions go through mapped,
// which reads its sizes from the scene itself and therefore has to be called after addEntities.
// The last two tests leave the plotter out and hold SectionTextItem against QGraphicsTextItem,
// first by bounding rectangle and then pixel by pixel.
class TestScenePlotXS : public QObject
{
    Q_OBJECT
private slots:
    // Pins the ratio so that the sizes expected below do not depend on the screen the tests run
    // on.
    void initTestCase() { setRatioOverride(1.0); }
    void construction();
    void oneItemPerKnownEntityInOrder();
    void nullOrEmptyListAddsNothing();
    void paperToPicture();
    void linePens_data();
    void linePens();
    void frameAndAreas();
    void textFonts_data();
    void textFonts();
    void textPlacement_data();
    void textPlacement();
    void textItemMeasuresLikeQGraphicsTextItem_data();
    void textItemMeasuresLikeQGraphicsTextItem();
    void textItemDrawsLikeQGraphicsTextItem_data();
    void textItemDrawsLikeQGraphicsTextItem();
};

namespace {

// linePens expects exactly this grey and this tip text on the drawn item, so they have to change
// together.
std::shared_ptr<LineDCEntity> line(PaperPoint a, PaperPoint b, int linetype = Qt::SolidLine, double weight = 1)
{
    auto entity = std::make_shared<LineDCEntity>();
    entity->startinsert = a;
    entity->stopinsert = b;
    entity->linetype = linetype;
    entity->lineweight = weight;
    entity->color = Qt::gray;
    entity->data = QStringLiteral("Grid Line");
    return entity;
}

// The anchor is fixed at paper (100, 200), and paperToPicture and textPlacement repeat that point
// when they work out where the label should be. In a 4800 by 2400 picture it maps to about
// (1201.94, 1530.10), which is cut to (1201, 1530).
std::shared_ptr<TextDCEntity> text(const QString &value, double rotation = 0, int halign = Qt::AlignLeft,
                                   int valign = Qt::AlignBottom)
{
    auto entity = std::make_shared<TextDCEntity>();
    entity->text = value;
    entity->startinsert = {100.0, 200.0};
    entity->height = 2.5;
    entity->rotationangle = rotation;
    entity->hozalignment = halign;
    entity->vertalignment = valign;
    entity->color = Qt::darkBlue;
    return entity;
}

// Ascending order runs from the bottom of the stack up, and items with equal z keep their
// insertion order, so first() on the result is the earliest added item of that type. The cast also
// accepts subclasses of T. The list is empty when nothing matches, and first() must not be called
// on it then.
template <typename T>
QList<T *> itemsOf(const QGraphicsScene &scene)
{
    QList<T *> found;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder))
        if (auto *typed = dynamic_cast<T *>(item))
            found.append(typed);
    return found;
}

// Uses the scene's current picture size, which addEntities changes from 1200 by 600 to 4800 by
// 2400 at ratio 1. A call made before addEntities would give positions on the wrong scale.
QPointF mapped(const scenePlotXS &scene, double x, double y)
{
    return transformCoorsPaperToPicture(scene.get_picture_size(), scene.get_margin(), scene.get_paper_size(),
                                        QPointF(x, y));
}

// Taking base pointers lets one list mix entity types and hold null entries.
std::shared_ptr<DCEntityList> listOf(std::initializer_list<DCEntityPtr> entries)
{
    return std::make_shared<DCEntityList>(entries);
}

} // namespace

void TestScenePlotXS::construction()
{
    setRatioOverride(1.5);
    scenePlotXS scene;
    // Restored before the first check, because a failing QCOMPARE returns from the test at once
    // and would otherwise leave 1.5 in force for the tests that follow.
    setRatioOverride(1.0);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 1800, 900));
    QCOMPARE(scene.backgroundBrush().color(), QColor(192, 255, 192, 100));
    QCOMPARE(scene.get_margin(), QSizeF(24, 24));
    QCOMPARE(scene.get_paper_size(), QSizeF(817, 570));
    // Until entities are added the picture size is 1200 by 600, even though the scene rectangle is
    // already scaled to 1800 by 900.
    QCOMPARE(scene.get_picture_size(), QSizeF(1200, 600));
    scene.addEntities(nullptr);
    // Even a null list sets the picture size, to four times the scene rectangle: 4 * 1800 = 7200
    // and 4 * 900 = 3600.
    QCOMPARE(scene.get_picture_size(), QSizeF(7200, 3600));
}

// Eight entries go in and five items come out. The null entry, the polyline with its default name
// and the entity with an unknown name are skipped without disturbing the order of the rest.
void TestScenePlotXS::oneItemPerKnownEntityInOrder()
{
    scenePlotXS scene;
    auto polyline = std::make_shared<PolylinePathDCEntity>();
    polyline->vertexes = {{10.0, 10.0}, {20.0, 15.0}};
    auto untagged = std::make_shared<PolylineDCEntity>(); // still "Polyline": drawn by none
    untagged->vertexes = {{0.0, 0.0}, {5.0, 5.0}};
    auto frame = std::make_shared<PolylineDCEntity>();
    frame->entityname = PolylineDCEntity::drawnName;
    frame->vertexes = {{0.0, 0.0}, {50.0, 0.0}, {50.0, 50.0}, {0.0, 0.0}};
    auto unknown = line({0.0, 0.0}, {1.0, 1.0});
    // The object is still a LineDCEntity, so its being skipped proves that the entity name selects
    // the drawing code, not the C++ type.
    unknown->entityname = QStringLiteral("Arc");
    auto area = std::make_shared<PolygonPathDCEntity>();
    area->vertexes = {{10.0, 10.0}, {20.0, 10.0}, {15.0, 5.0}, {10.0, 10.0}};
    scene.addEntities(listOf({line({0.0, 0.0}, {10.0, 0.0}), nullptr, polyline, untagged, frame, unknown,
                              text(QStringLiteral("A")), area}));
    const QList<QGraphicsItem *> items = scene.items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 5);
    QVERIFY(dynamic_cast<QGraphicsLineItem *>(items[0]));
    QVERIFY(dynamic_cast<PolylinePathGraphicsItem *>(items[1]));
    QVERIFY(dynamic_cast<QGraphicsPolygonItem *>(items[2]));
    QVERIFY(dynamic_cast<SectionTextItem *>(items[3]));
    QVERIFY(dynamic_cast<CutFillAreaPathGraphicsItem *>(items[4]));
    // With every z value at 0, only insertion order decides what covers what, so the order of the
    // entity list is also the painting order.
    for (QGraphicsItem *item : items)
        QCOMPARE(item->zValue(), 0.0);
}

void TestScenePlotXS::nullOrEmptyListAddsNothing()
{
    scenePlotXS scene;
    scene.addEntities(std::make_shared<DCEntityList>());
    QVERIFY(scene.items().isEmpty());
    // An empty list still sets the picture size: four times 1200 by 600.
    QCOMPARE(scene.get_picture_size(), QSizeF(4800, 2400));
}

void TestScenePlotXS::paperToPicture()
{
    scenePlotXS scene;
    auto polyline = std::make_shared<PolylinePathDCEntity>();
    polyline->vertexes = {{0.0, 0.0}, {408.5, 285.0}};
    scene.addEntities(listOf({line({0.0, 0.0}, {408.5, 285.0}), polyline, text(QStringLiteral("T"))}));
    // Line ends are cut toward zero; path points keep their fractions.
    const QLineF drawn = itemsOf<QGraphicsLineItem>(scene).first()->line();
    // The exact point is about (813.59, 2306.80); rounding instead of cutting would give (814,
    // 2307).
    QCOMPARE(drawn.p1(), QPointF(813, 2306));
    const QPointF centre = mapped(scene, 408.5, 285);
    QCOMPARE(drawn.p2(), QPointF(std::trunc(centre.x()), std::trunc(centre.y())));
    // Half of the 817 by 570 paper has to land on the middle of the 4800 by 2400 picture. The
    // small tolerance allows for floating point error.
    QVERIFY(QLineF(centre, QPointF(2400, 1200)).length() < 1e-9);
    const QPainterPath path = itemsOf<PolylinePathGraphicsItem>(scene).first()->path();
    QCOMPARE(path.elementCount(), 2);
    QVERIFY(qAbs(path.elementAt(0).x - 813.592233) < 1e-5);
    QCOMPARE(QPointF(path.elementAt(0)), mapped(scene, 0, 0));
    QCOMPARE(QPointF(path.elementAt(1)), centre);
    // The text's anchor is cut too: rotation 0, left and bottom put the top-left at (ax + 3, ay - h).
    const QPointF anchor = mapped(scene, 100, 200);
    auto *label = itemsOf<SectionTextItem>(scene).first();
    // The label's height depends on the font in use, so it is read from the item rather than
    // written as a number.
    QCOMPARE(label->pos(), QPointF(std::trunc(anchor.x()) + 3, std::trunc(anchor.y()) - label->boundingRect().height()));
}

void TestScenePlotXS::linePens_data()
{
    QTest::addColumn<int>("linetype");
    QTest::addColumn<double>("lineweight");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::newRow("solid 1") << int(Qt::SolidLine) << 1.0 << int(Qt::SolidLine) << 1;
    QTest::newRow("hairline 0.25") << int(Qt::SolidLine) << 0.25 << int(Qt::SolidLine) << 0;
    // QPen::width() rounds to an integer, so a pen that kept 2.9 would report 3. Getting 2 shows
    // that the weight is cut before it reaches the pen.
    QTest::newRow("dot 2.9") << int(Qt::DotLine) << 2.9 << int(Qt::DotLine) << 2;
    QTest::newRow("custom dash") << int(Qt::CustomDashLine) << 1.0 << int(Qt::CustomDashLine) << 1;
}

void TestScenePlotXS::linePens()
{
    QFETCH(int, linetype);
    QFETCH(double, lineweight);
    QFETCH(int, style);
    QFETCH(int, width);
    scenePlotXS scene;
    scene.addEntities(listOf({line({0.0, 0.0}, {10.0, 10.0}, linetype, lineweight)}));
    auto *item = itemsOf<QGraphicsLineItem>(scene).first();
    const QPen pen = item->pen();
    QCOMPARE(int(pen.style()), style);
    QCOMPARE(pen.width(), width);
    // A cosmetic pen keeps its width on screen whatever the zoom, so lines do not thicken as the
    // view is enlarged.
    QVERIFY(pen.isCosmetic());
    QCOMPARE(pen.color(), QColor(Qt::gray));
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    // Only the custom style carries a pattern chosen by the plotter; the other styles use Qt's
    // own. The entries alternate dash and gap in units of pen width: a dash of 1, a gap of 4, a
    // dash of 5, a gap of 4.
    if (linetype == Qt::CustomDashLine)
        QCOMPARE(pen.dashPattern(), (QList<qreal>{1, 4, 5, 4}));
    QCOMPARE(item->toolTip(), QStringLiteral("Grid Line"));
}

void TestScenePlotXS::frameAndAreas()
{
    scenePlotXS scene;
    auto frame = std::make_shared<PolylineDCEntity>();
    frame->entityname = PolylineDCEntity::drawnName;
    frame->color = Qt::blue;
    frame->lineweight = 2;
    frame->linetype = Qt::DashLine; // not read: the frame is solid
    // The outline repeats its first vertex to close itself, so three corners make four polygon
    // points. The 50.5 is there to show that frame corners keep their fractions, unlike line ends.
    frame->vertexes = {{0.0, 0.0}, {50.5, 0.0}, {50.5, 50.0}, {0.0, 0.0}};
    auto area = std::make_shared<PolygonPathDCEntity>();
    area->vertexes = {{10.0, 10.0}, {20.25, 10.0}, {15.0, 5.0}, {10.0, 10.0}};
    // The leading 1 is what makes the item report Cut below.
    area->area = {1, 12.5};
    area->data = QStringLiteral("Cut area = 12.5 sq.m.");
    scene.addEntities(listOf({frame, area}));
    auto *outline = itemsOf<QGraphicsPolygonItem>(scene).first();
    QCOMPARE(outline->polygon().size(), 4);
    QCOMPARE(outline->polygon()[1], mapped(scene, 50.5, 0));
    QCOMPARE(outline->pen().style(), Qt::SolidLine);
    QCOMPARE(outline->pen().width(), 2);
    QVERIFY(outline->pen().isCosmetic());
    QCOMPARE(outline->pen().color(), QColor(Qt::blue));
    QCOMPARE(outline->brush().style(), Qt::NoBrush);
    QCOMPARE(outline->toolTip(), QString());
    auto *cut = itemsOf<CutFillAreaPathGraphicsItem>(scene).first();
    QCOMPARE(cut->toolTip(), QStringLiteral("Cut area = 12.5 sq.m."));
    QCOMPARE(cut->areatype(), CutFillAreaPathGraphicsItem::Cut);
    QCOMPARE(QPointF(cut->path().elementAt(1)), mapped(scene, 20.25, 10));
    QCOMPARE(cut->path().elementCount(), 4); // no closing element added
}

// The point sizes fit a height in millimetres times 72 / 25.4, rounded to the nearest: 2.75 gives
// 7.80 and so 8, while 1.8 gives 5.10 and so 5. The weights are on the 0 to 99 scale of Qt 5 and
// go to the nearest named weight.
void TestScenePlotXS::textFonts_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("qtWeight");
    QTest::newRow("2.5 light") << 2.5 << 25 << 100 << 7 << int(QFont::Light);
    QTest::newRow("2.75 normal") << 2.75 << 50 << 87 << 8 << int(QFont::Normal);
    QTest::newRow("3.5 demibold") << 3.5 << 63 << 100 << 10 << int(QFont::DemiBold);
    QTest::newRow("1.8 bold") << 1.8 << 75 << 112 << 5 << int(QFont::Bold);
    QTest::newRow("weight 0") << 2.0 << 0 << 100 << 6 << int(QFont::Thin);
    // 40 is 15 away from Light (25) but only 10 away from Normal (50).
    QTest::newRow("weight 40 nearer normal") << 2.0 << 40 << 100 << 6 << int(QFont::Normal);
    // 60 is 3 away from both Medium (57) and DemiBold (63), and the tie goes to the lighter one.
    QTest::newRow("weight 60 between medium and demibold") << 2.0 << 60 << 100 << 6 << int(QFont::Medium);
    QTest::newRow("weight 61 nearer demibold") << 2.0 << 61 << 100 << 6 << int(QFont::DemiBold);
    QTest::newRow("weight 99") << 2.0 << 99 << 100 << 6 << int(QFont::Black);
}

void TestScenePlotXS::textFonts()
{
    QFETCH(double, height);
    QFETCH(int, weight);
    QFETCH(int, stretch);
    QFETCH(int, points);
    QFETCH(int, qtWeight);
    scenePlotXS scene;
    auto entity = text(QStringLiteral("12.345"));
    entity->height = height;
    entity->weight = weight;
    entity->stretch = stretch;
    scene.addEntities(listOf({entity}));
    auto *item = itemsOf<SectionTextItem>(scene).first();
    QCOMPARE(item->font().family(), QStringLiteral("Arial"));
    QCOMPARE(item->font().pointSize(), points);
    QCOMPARE(int(item->font().weight()), qtWeight);
    QCOMPARE(item->font().stretch(), stretch);
    QCOMPARE(item->font().style(), QFont::StyleNormal);
    QCOMPARE(item->color(), QColor(Qt::darkBlue));
    // Calls the conversion directly as well, apart from the font that the scene built with it.
    QCOMPARE(qtFontWeight(weight), QFont::Weight(qtWeight));
}

// Each row gives the offset from the cut anchor as constants plus multiples of the label's width
// and height, so the expectations hold for whatever font metrics the machine has. The constant 3
// is a gap along the reading direction and is present even when no alignment bit is set.
void TestScenePlotXS::textPlacement_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("halign");
    QTest::addColumn<int>("valign");
    // Expected top-left from anchor a, bounding size (w, h): x = ax + kx0 + kxw w + kxh h.
    QTest::addColumn<QList<double>>("k"); // {x: const, w, h; y: const, w, h}
    QTest::newRow("0 left bottom") << 0.0 << int(Qt::AlignLeft) << int(Qt::AlignBottom)
                                   << QList<double>{3, 0, 0, 0, 0, -1};
    QTest::newRow("0 right top") << 0.0 << int(Qt::AlignRight) << int(Qt::AlignTop)
                                 << QList<double>{3, -1, 0, 0, 0, 0};
    QTest::newRow("0 centre vcentre") << 0.0 << int(Qt::AlignHCenter) << int(Qt::AlignVCenter)
                                      << QList<double>{3, -0.5, 0, 0, 0, -0.5};
    // At 270 degrees the text reads upward, so an unrotated offset (x, y) becomes (y, -x). Right
    // and vertically centred is (3 - w, -h / 2) before turning, which gives (-h / 2, w - 3) here.
    QTest::newRow("270 right vcentre") << 270.0 << int(Qt::AlignRight) << int(Qt::AlignVCenter)
                                       << QList<double>{0, 0, -0.5, -3, 1, 0};
    // When both bits of one direction are set, one of them has to win; this row and the next fix
    // which.
    QTest::newRow("right and centre: right") << 0.0 << int(Qt::AlignRight | Qt::AlignHCenter) << int(Qt::AlignTop)
                                             << QList<double>{3, -1, 0, 0, 0, 0};
    QTest::newRow("top and bottom: top") << 0.0 << int(Qt::AlignLeft) << int(Qt::AlignTop | Qt::AlignBottom)
                                         << QList<double>{3, 0, 0, 0, 0, 0};
    QTest::newRow("no bits: no shift") << 0.0 << 0 << 0 << QList<double>{3, 0, 0, 0, 0, 0};
}

void TestScenePlotXS::textPlacement()
{
    QFETCH(double, rotation);
    QFETCH(int, halign);
    QFETCH(int, valign);
    QFETCH(QList<double>, k);
    scenePlotXS scene;
    scene.addEntities(listOf({text(QStringLiteral("100.250/12.5"), rotation, halign, valign)}));
    auto *item = itemsOf<SectionTextItem>(scene).first();
    const QPointF anchor = mapped(scene, 100, 200);
    // The anchor is cut before the offsets are added, so the label's final position can still have
    // a fraction from w or h.
    const double ax = std::trunc(anchor.x());
    const double ay = std::trunc(anchor.y());
    const double w = item->boundingRect().width();
    const double h = item->boundingRect().height();
    QCOMPARE(item->rotation(), rotation);
    QVERIFY(qAbs(item->pos().x() - (ax + k[0] + k[1] * w + k[2] * h)) < 1e-9);
    QVERIFY(qAbs(item->pos().y() - (ay + k[3] + k[4] * w + k[5] * h)) < 1e-9);
}

// Crosses 12 texts with 4 sizes, 3 weights and 2 stretches, 288 rows in all, so that both ways of
// measuring meet the same fonts.
void TestScenePlotXS::textItemMeasuresLikeQGraphicsTextItem_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("stretch");
    // Single lines are measured without a document; breaks, tabs and controls with one.
    const QStringList values{"0.000/100.250", "STA. 0+100 สะพาน", "ซ้ายทาง", "Cut area = 12.5 sq.m.", "", "W",
                             "  spaced  ", "שלום عربي 12", "two\nlines", "a\tb", QStringLiteral("a\u2028b"), "x\ry"};
    const int points[] = {5, 7, 8, 10};
    const QFont::Weight weights[] = {QFont::Light, QFont::Normal, QFont::DemiBold};
    const int stretches[] = {QFont::SemiCondensed, QFont::Unstretched};
    for (const QString &value : values)
        for (int size : points)
            for (QFont::Weight weight : weights)
                for (int stretch : stretches)
                    QTest::addRow("%s %d %d %d", qPrintable(value), size, int(weight), stretch)
                        << value << size << int(weight) << stretch;
}

void TestScenePlotXS::textItemMeasuresLikeQGraphicsTextItem()
{
    QFETCH(QString, value);
    QFETCH(int, points);
    QFETCH(int, weight);
    QFETCH(int, stretch);
    QFont font(QStringLiteral("Arial"), points);
    font.setWeight(QFont::Weight(weight));
    font.setStretch(stretch);
    // The reference uses the same font object, so a substitute for a missing Arial affects both
    // sides alike.
    QGraphicsTextItem reference(value);
    reference.setFont(font);
    const SectionTextItem light(value, font, Qt::black);
    QCOMPARE(light.boundingRect(), reference.boundingRect());
}

void TestScenePlotXS::textItemDrawsLikeQGraphicsTextItem_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("rotation");
    QTest::newRow("number") << QStringLiteral("-12.500/101.375") << 0.0;
    QTest::newRow("thai") << QStringLiteral("STA. 0+100 สะพาน ซ้ายทาง") << 0.0;
    QTest::newRow("turned") << QStringLiteral("45.000/99.120") << 270.0;
}

void TestScenePlotXS::textItemDrawsLikeQGraphicsTextItem()
{
    QFETCH(QString, value);
    QFETCH(double, rotation);
    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(QFont::DemiBold);
    // The local scene takes ownership of the item and deletes it on return. Items therefore have
    // to come from new, and the caller must not use the pointer after the call.
    const auto render = [&](QGraphicsItem *item) {
        // The rectangle starts at y = -250 because text turned by 270 degrees runs upward from
        // (20, 20) into negative y. It is as large as the image, so the scene is drawn at one
        // pixel per unit.
        QGraphicsScene scene(0, -250, 250, 500);
        item->setRotation(rotation);
        item->setPos(20, 20);
        scene.addItem(item);
        QImage image(250, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is returned.
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
        }
        return image;
    };
    auto *reference = new QGraphicsTextItem(value);
    reference->setFont(font);
    reference->setDefaultTextColor(Qt::darkRed);
    const QImage expected = render(reference);
    const QImage actual = render(new SectionTextItem(value, font, Qt::darkRed));
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    // Two empty pictures would also be equal, so the comparison means something only once the
    // reference is known to have left marks.
    QVERIFY(expected != blank); // something was drawn
    QCOMPARE(actual, expected);
}

QTEST_MAIN(TestScenePlotXS)
#include "tst_sceneplotxs.moc"

/*
 * Covers a record type whose fields are declared at run time, from a list of names or from one
 * text split at commas and blanks. Construction validates the names and keyword arguments, and the
 * tests fix both the wording of each error and which error wins when several apply. After that,
 * fields are read and written by name or position, and reading one that was not assigned throws.
 * Declared order governs positions, iteration, saved state and comparison, while members added
 * under undeclared names stay outside all of these. The last test covers reading a paper size item
 * as a number.
 */
#include "base/errors.h"
#include "model/paperitem.h"
#include "base/numtext.h"
#include "model/recordtype.h"

#include <QtTest>

using Keywords = QList<QPair<QString, QVariant>>;

class TestRecordType : public QObject
{
    Q_OBJECT

private slots:
    void creation_data();
    void creation();
    void creationFromListIsNotSplit();
    void readByPosition_data();
    void readByPosition();
    void unassignedFieldsFailEverywhere();
    void iterationStopsAtFirstUnassigned();
    void extraMembers();
    void wholeStaysWholeAndRealStaysReal();
    void itemsTodictAndState();
    void equality_data();
    void equality();
    void restoreStateOfWrongLength();
    void paperItemAsNumber();
};

void TestRecordType::creation_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QStringList>("fieldList");
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("fieldText");
    // Keywords are an ordered list of pairs because the error message prints the leftovers in the
    // order they were given.
    QTest::addColumn<Keywords>("keywords");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QStringList>("declared");

    const QString alnum = QStringLiteral(
        "Type names and field names can only contain alphanumeric characters and underscores: ");
    const QString keyword = QStringLiteral("Type names and field names cannot be a keyword: ");
    const QString number = QStringLiteral("Type names and field names cannot start with a number: ");
    const QStringList none;
    const Keywords noKw;
    const QVariantMap defaultsOfC{{QStringLiteral("c"), 0}};
    const QVariantMap defaultsOfB{{QStringLiteral("b"), 0}};

    // Row builder for fields given as one text. The list column stays empty and asList is false.
    auto text = [&](const char *tag, const QString &type, const QString &fields, const Keywords &kw,
                    const QString &message, const QStringList &declared) {
        QTest::newRow(tag) << type << none << false << fields << kw << message << declared;
    };
    // Row builder for fields given as a list, whose items are taken as they are. It has no
    // keywords parameter because no list case uses one.
    auto list = [&](const char *tag, const QString &type, const QStringList &fields,
                    const QString &message, const QStringList &declared) {
        QTest::newRow(tag) << type << fields << true << QString() << noKw << message << declared;
    };

    text("paper size text", "PaperSizeRec", "Size, Width, Height", noKw, "", {"Size", "Width", "Height"});
    text("commas only", "R", "Size,Width,Height", noKw, "", {"Size", "Width", "Height"});
    text("blanks only", "R", "Size Width\tHeight\n", noKw, "", {"Size", "Width", "Height"});
    // Empty parts between separators are dropped when a text is split. An empty item in a list is
    // kept and refused further down.
    text("doubled commas", "R", "a,,b,", noKw, "", {"a", "b"});
    text("nothing but separators", "R", " ,, , ", noKw, "Records must have at least one field", none);
    text("empty text", "R", "", noKw, "Records must have at least one field", none);
    list("empty list", "R", {}, "Records must have at least one field", none);
    // The check for at least one field comes before the check of the type name, so the bad name "a
    // b" is not reported.
    text("no fields before bad type name", "a b", "", noKw, "Records must have at least one field", none);
    text("type name with blank", "a b", "x", noKw, alnum + "'a b'", none);
    text("type name keyword before field", "class", "_x", noKw, keyword + "'class'", none);
    // The ban on a leading underscore applies to field names only.
    text("type name may start with underscore", "_R", "x", noKw, "", {"x"});
    text("underscore type name digit field", "_R", "9x", noKw, number + "'9x'", none);
    // Names are checked in order and the first bad one is reported, so the hyphen in b-c hides the
    // keyword after it.
    text("field with hyphen", "R", "a,b-c,class", noKw, alnum + "'b-c'", none);
    text("keyword field", "R", "a,class,1b", noKw, keyword + "'class'", none);
    // Characters, keywords and leading digits are checked for all names first. The underscore
    // check comes in a later pass, so 2z is reported although _y stands before it.
    text("name checks before underscore", "R", "x,_y,2z", noKw, number + "'2z'", none);
    text("underscore field", "R", "x,_y", noKw, "Field names cannot start with an underscore: '_y'", none);
    text("duplicate", "R", "a,b,a", noKw, "Encountered duplicate field name: 'a'", none);
    // Underscores and duplicates are found in the same pass, so whichever comes first is reported:
    // here the second a, before _b.
    text("duplicate before later underscore", "R", "a,a,_b", noKw, "Encountered duplicate field name: 'a'", none);
    text("soft words are names", "R", "type,match,case,Class,None_", noKw, "",
         {"type", "match", "case", "Class", "None_"});
    text("every reserved word", "R", "ok,yield", noKw, keyword + "'yield'", none);
    text("async is reserved", "R", "async", noKw, keyword + "'async'", none);
    text("Thai letters", "R", QStringLiteral("ก,x"), noKw, "", {QStringLiteral("ก"), "x"});
    // A combining vowel mark is neither letter nor digit, so a name with one is refused even
    // though Thai letters are allowed.
    text("Thai vowel mark is no letter", "R", QStringLiteral("กั"), noKw,
         alnum + QStringLiteral("'กั'"), none);
    text("Thai digit first", "R", QStringLiteral("๑a"), noKw, number + QStringLiteral("'๑a'"), none);
    // A name with a single quote is shown in double quotes. If it contains both kinds, as in the
    // next row, single quotes are used and the inner one is escaped.
    text("quote chooses double quotes", "it's", "a", noKw, alnum + "\"it's\"", none);
    list("both quotes stay single", "R", {"a'b\"c"}, alnum + "'a\\'b\"c'", none);
    list("control character escaped", "R", {"a\tb"}, alnum + "'a\\tb'", none);
    list("blank inside a list item", "R", {"a b"}, alnum + "'a b'", none);
    text("empty type name", "", "a", noKw, "Type names and field names cannot be empty", none);
    list("empty field name in list", "R", {"a", ""}, "Type names and field names cannot be empty", none);

    text("defaults of the last field", "R", "a,b,c", {{"field_defaults", defaultsOfC}}, "", {"a", "b", "c"});
    // Once a field has a default, the fields after it need one too. With a default for b only, c
    // has none and construction fails.
    text("defaults not of the last fields", "R", "a,b,c", {{"field_defaults", defaultsOfB}},
         "Missing default parameter values", none);
    // Giving the keyword "default" is enough to lift that rule, even when its value is empty.
    text("default excuses the defaults", "R", "a,b,c",
         {{"field_defaults", defaultsOfB}, {"default", QVariant()}}, "", {"a", "b", "c"});
    text("defaults checked before leftovers", "R", "a,b,c",
         {{"x", 1}, {"field_defaults", defaultsOfB}}, "Missing default parameter values", none);
    text("leftover keywords", "R", "a", {{"x", 1}, {"y", QStringLiteral("a")}},
         "Invalid keyword arguments: {'x': 1, 'y': 'a'}", none);
    // Leftover values are printed by type: an empty value as None, a bool as True, and a whole
    // real as 3.0.
    text("leftover keywords of other kinds", "R", "a",
         {{"z", 2.5}, {"w", QVariant()}, {"v", true}, {"u", 3.0}},
         "Invalid keyword arguments: {'z': 2.5, 'w': None, 'v': True, 'u': 3.0}", none);
    text("leftover after default", "R", "a", {{"default", 0}, {"verbose", false}},
         "Invalid keyword arguments: {'verbose': False}", none);
}

void TestRecordType::creation()
{
    QFETCH(QString, typeName);
    QFETCH(QStringList, fieldList);
    QFETCH(bool, asList);
    QFETCH(QString, fieldText);
    QFETCH(Keywords, keywords);
    QFETCH(QString, message);
    QFETCH(QStringList, declared);

    try {
        // The chosen constructor decides whether the names are split, so the same blank is a
        // separator in a text and an error in a list item.
        const RecordType rec = asList ? RecordType(typeName, fieldList, {keywords})
                                      : RecordType(typeName, fieldText, {keywords});
        // Reached only if construction succeeded, so a row that expects a message fails here
        // instead of passing unnoticed.
        QVERIFY2(message.isEmpty(), qPrintable("accepted, expected: " + message));
        QCOMPARE(rec.typeName(), typeName);
        QCOMPARE(rec.fieldNames(), declared);
        QCOMPARE(rec.numfields(), declared.size());
        // Defaults passed as keywords are checked but not assigned: the fields start without
        // values even in the rows that give defaults.
        for (const QString &name : declared)
            QVERIFY(!rec.has(name));
    } catch (const InvalidValueError &e) {
        // An accepted row has an empty message, so an unexpected refusal fails this comparison and
        // shows the actual text.
        QCOMPARE(e.message(), message);
    }
}

void TestRecordType::creationFromListIsNotSplit()
{
    const RecordType rec(QStringLiteral("R"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(rec.fieldNames(), (QStringList{"a", "b"}));
    const RecordType fromText(QStringLiteral("R"), QStringLiteral("a b"));
    QCOMPARE(fromText.fieldNames(), (QStringList{"a", "b"}));
}

void TestRecordType::readByPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QVariant>("expected"); // invalid: out of range
    QTest::newRow("0 is Size") << 0 << QVariant(2);
    QTest::newRow("1 is Width") << 1 << QVariant(817);
    QTest::newRow("2 is Height") << 2 << QVariant(570);
    // Negative positions count from the end: -1 means 3 - 1 = 2, which is Height, and -3 is the
    // lowest one allowed.
    QTest::newRow("-1 is Height") << -1 << QVariant(570);
    QTest::newRow("-3 is Size") << -3 << QVariant(2);
    QTest::newRow("3 out of range") << 3 << QVariant();
    QTest::newRow("-4 out of range") << -4 << QVariant();
}

void TestRecordType::readByPosition()
{
    QFETCH(int, position);
    QFETCH(QVariant, expected);
    RecordType paper(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"));
    paper.setValue(QStringLiteral("Size"), 2);
    paper.setValue(QStringLiteral("Width"), 817);
    paper.setValue(QStringLiteral("Height"), 570);
    if (!expected.isValid()) {
        QVERIFY_THROWS_EXCEPTION(OutOfRangeError, paper.valueAt(position));
        QVERIFY_THROWS_EXCEPTION(OutOfRangeError, paper.setValueAt(position, 1));
        // A write out of range must throw without touching the fields.
        QCOMPARE(paper.values(), (QVariantList{2, 817, 570}));
        return;
    }
    QCOMPARE(paper.valueAt(position), expected);
    paper.setValueAt(position, 42);
    QCOMPARE(paper.valueAt(position), QVariant(42));
}

void TestRecordType::unassignedFieldsFailEverywhere()
{
    const RecordType rec(QStringLiteral("R"), QStringLiteral("a,b,c"));
    // Size counts declared fields, not assigned ones, so the record has size 3 and is true
    // although it has no values yet.
    QCOMPARE(rec.size(), 3);
    QVERIFY(static_cast<bool>(rec));
    // A plain try block is used because the test also looks at which field the exception names.
    try {
        rec.value(QStringLiteral("b"));
        QFAIL("read of an unassigned field succeeded");
    } catch (const MissingFieldError &e) {
        QCOMPARE(e.field(), QStringLiteral("b"));
    }
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, rec.valueAt(0));
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, rec.items());
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, rec.todict());
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, rec.saveState());
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, rec.real(QStringLiteral("a")));
    // Comparison reads the values, so even a record compared with itself throws while a field is
    // unassigned.
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, (void)(rec == rec));
    // Names are case-sensitive.
    RecordType other(QStringLiteral("R"), QStringLiteral("a"));
    other.setValue(QStringLiteral("a"), 1);
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, other.value(QStringLiteral("A")));
}

void TestRecordType::iterationStopsAtFirstUnassigned()
{
    RecordType rec(QStringLiteral("R"), QStringLiteral("a,b,c"));
    rec.setValue(QStringLiteral("a"), 1);
    rec.setValue(QStringLiteral("b"), QStringLiteral("two"));
    QVariantList seen;
    try {
        rec.visit([&](const QVariant &v) { seen << v; });
        QFAIL("iteration passed an unassigned field");
    } catch (const MissingFieldError &e) {
        QCOMPARE(e.field(), QStringLiteral("c"));
    }
    // visit() passes each value on as it goes, so the callback has already received the first two
    // when c throws. A caller must expect partial results.
    QCOMPARE(seen, (QVariantList{1, QStringLiteral("two")}));
    rec.setValue(QStringLiteral("c"), 3.5);
    QCOMPARE(rec.values(), (QVariantList{1, QStringLiteral("two"), 3.5}));
}

void TestRecordType::extraMembers()
{
    RecordType rec(QStringLiteral("R"), QStringLiteral("a,b"));
    rec.setValue(QStringLiteral("a"), 1);
    rec.setValue(QStringLiteral("b"), 2);
    // Writing to an undeclared name succeeds and creates an extra member. It can be read back by
    // name, but size, values, items, todict and positions leave it out.
    rec.setValue(QStringLiteral("Widht"), 9);
    QCOMPARE(rec.value(QStringLiteral("Widht")), QVariant(9));
    QCOMPARE(rec.size(), 2);
    QCOMPARE(rec.values(), (QVariantList{1, 2}));
    QCOMPARE(rec.items().size(), 2);
    QCOMPARE(rec.todict().keys(), (QStringList{"a", "b"}));
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, rec.valueAt(2));
}

void TestRecordType::wholeStaysWholeAndRealStaysReal()
{
    RecordType paper(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"));
    paper.setValue(QStringLiteral("Width"), 817);
    paper.setValue(QStringLiteral("Height"), 570.0);
    QCOMPARE(numtext::str(paper.value(QStringLiteral("Width"))), QStringLiteral("817"));
    QCOMPARE(numtext::str(paper.value(QStringLiteral("Height"))), QStringLiteral("570.0"));
    QCOMPARE(paper.real(QStringLiteral("Width")), 817.0);
    // A real converts to an integer only when it has no fraction: 570.0 gives 570, while 600.5
    // below throws instead of being rounded.
    QCOMPARE(paper.integer(QStringLiteral("Height")), 570);
    paper.setValue(QStringLiteral("Height"), 600.5);
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, paper.integer(QStringLiteral("Height")));
    // The length is given explicitly so that the zero byte is part of the value; text() must keep
    // it and return three characters.
    paper.setValue(QStringLiteral("Size"), QByteArray("A1\0", 3));
    QCOMPARE(paper.text(QStringLiteral("Size")), QString::fromLatin1("A1\0", 3));
}

void TestRecordType::itemsTodictAndState()
{
    // Declared as b, a so that declared order differs from alphabetical order. items() and the
    // saved state follow the declaration, while the map from todict() is sorted by key.
    RecordType rec(QStringLiteral("R"), QStringLiteral("b,a"));
    rec.setValue(QStringLiteral("b"), 1);
    rec.setValue(QStringLiteral("a"), QStringLiteral("x"));
    const auto items = rec.items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).first, QStringLiteral("b"));
    QCOMPARE(items.at(1).second, QVariant(QStringLiteral("x")));
    QCOMPARE(rec.todict(), (QVariantMap{{"a", QStringLiteral("x")}, {"b", 1}}));

    const QVariantList state = rec.saveState();
    QCOMPARE(state, (QVariantList{1, QStringLiteral("x")}));
    RecordType copy(QStringLiteral("Other"), QStringLiteral("b,a"));
    copy.restoreState(state);
    // The two records have different type names and are still equal, so only field values count.
    QVERIFY(copy == rec);
    QCOMPARE(rec.toString(), QStringLiteral("R(b=1, a='x')"));
}

void TestRecordType::equality_data()
{
    QTest::addColumn<QVariantList>("left");
    QTest::addColumn<QVariantList>("right");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same values") << QVariantList{1, QStringLiteral("t")} << QVariantList{1, QStringLiteral("t")} << true;
    // Numbers compare by value across types, but text is equal neither to bytes nor to a number.
    QTest::newRow("whole equals real") << QVariantList{817, 0} << QVariantList{817.0, 0} << true;
    QTest::newRow("bool equals one") << QVariantList{true, 0} << QVariantList{1, 0} << true;
    QTest::newRow("text is no bytes") << QVariantList{QStringLiteral("a"), 0} << QVariantList{QByteArray("a"), 0} << false;
    QTest::newRow("text is no number") << QVariantList{QStringLiteral("1"), 0} << QVariantList{1, 0} << false;
    QTest::newRow("none equals none") << QVariantList{QVariant(), 0} << QVariantList{QVariant(), 0} << true;
    QTest::newRow("none is no zero") << QVariantList{QVariant(), 0} << QVariantList{0, 0} << false;
    // A NaN is unequal to itself, so records containing one are unequal even when they were filled
    // alike.
    QTest::newRow("nan equals nothing") << QVariantList{qQNaN(), 0} << QVariantList{qQNaN(), 0} << false;
    QTest::newRow("lists by value") << QVariantList{QVariantList{1, 2.0}, 0} << QVariantList{QVariantList{1.0, 2}, 0} << true;
}

void TestRecordType::equality()
{
    QFETCH(QVariantList, left);
    QFETCH(QVariantList, right);
    QFETCH(bool, equal);
    RecordType a(QStringLiteral("A"), QStringLiteral("x,y"));
    RecordType b(QStringLiteral("B"), QStringLiteral("x,y"));
    // The saved state assigns both fields by position in one step, which also allows values that
    // are themselves empty.
    a.restoreState(left);
    b.restoreState(right);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestRecordType::restoreStateOfWrongLength()
{
    RecordType rec(QStringLiteral("R"), QStringLiteral("a,b"));
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, rec.restoreState({1, 2, 3}));
    // The length is checked before anything is assigned. Otherwise a and b would already have been
    // set to 1 and 2 when the error was thrown.
    QVERIFY(!rec.has(QStringLiteral("a")));
    QVERIFY(!rec.has(QStringLiteral("b")));
}

void TestRecordType::paperItemAsNumber()
{
    RecordType paper(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"));
    paper.setValue(QStringLiteral("Size"), 2);
    paper.setValue(QStringLiteral("Width"), 817);
    paper.setValue(QStringLiteral("Height"), 570.5);
    QCOMPARE(paperItemNumber(paper, 1), std::optional<double>(817.0));
    QCOMPARE(paperItemNumber(paper, 2), std::optional<double>(570.5));
    paper.setValue(QStringLiteral("Height"), QStringLiteral("570"));
    // Text is not parsed: "570" gives no number even though it looks like one. A bad position
    // throws, so an empty result points to the type of the value.
    QCOMPARE(paperItemNumber(paper, 2), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, paperItemNumber(paper, 3));
}

QTEST_GUILESS_MAIN(TestRecordType)
#include "tst_recordtype.moc"

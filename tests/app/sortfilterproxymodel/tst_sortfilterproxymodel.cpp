/*
 * Creates a SortFilterProxyModel from QML over a list of four robots and checks which rows pass
 * the filter, in what order they appear and when views are told. Before a test or data row runs,
 * init() drops the last proxy and refills the shared source. create() then compiles a QML snippet
 * into a new proxy, the test edits the source or the proxy, and names() reads the visible rows
 * back. Reordering after a source edit waits for the event loop, so tests let it spin with
 * QTRY_COMPARE or check what holds before it does.
 */
#include "servicepublisher.h"
#include "sortfilterproxymodel.h"

#include <QJSValueIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

using SourceChange = std::function<void(QStandardItemModel &)>;
// Qt Test stores column values by meta type, so this function type has to be declared before
// countFollowsSource can use it as a column.
Q_DECLARE_METATYPE(SourceChange)

namespace {

// Role 0 is a QML ListModel's first role; the others as the robot list has them.
enum Role { SnRole = 0, NameRole = Qt::UserRole + 1, StatusRole, SortRole };

struct Robot {
    const char *sn;
    const char *name;
    const char *status;
    int sortIndicator;
};

// The whole robot sits in one item with a role per field, so a row has a single column. The model
// that the row is appended to takes ownership of the item.
QList<QStandardItem *> robotRow(const Robot &robot)
{
    auto *item = new QStandardItem;
    item->setData(QString::fromUtf8(robot.sn), SnRole);
    item->setData(QString::fromUtf8(robot.name), NameRole);
    item->setData(QString::fromUtf8(robot.status), StatusRole);
    item->setData(robot.sortIndicator, SortRole);
    return {item};
}

// Expected results rest on this order and on the sort keys 4, 0, 2, 0. Reception and Guide tie at
// 0, and "Bot" and "BOT" differ in case alone.
const QList<Robot> robots = {
    {"Movra.01.00000000000a", "Lobby Bot", "offline", 4},
    {"Movra.01.00000000000b", "Reception", "unlocked", 0},
    {"Movra.01.00000000000c", "HALL BOT", "locked", 2},
    {"Movra.01.00000000000d", "Guide", "unlocked", 0},
};

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class TestSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void filter_data();
    void filter();
    void sortRoleBeforeSource_data();
    void sortRoleBeforeSource();
    void equalKeysKeepSourceOrder();
    void keyChangesOfOneTurnSortOnce();
    void getReadsRowsInOrderAtOnce();
    void sameSourceAgainKeepsTheRows();
    void get_data();
    void get();
    void roleKeyOfUnknownName();
    void countFollowsSource_data();
    void countFollowsSource();

private:
    // A proxy created from QML as the pages write it, over m_source.
    SortFilterProxyModel *create(const QByteArray &properties);
    QStringList names(const SortFilterProxyModel &proxy) const;

    // Members are destroyed in reverse order, so the proxy goes before the source it watches and
    // the engine that made it.
    QQmlEngine m_engine;
    QStandardItemModel m_source;
    std::unique_ptr<QObject> m_created;
};

void TestSortFilterProxyModel::initTestCase()
{
    ServicePublisher::registerTypes();
    m_engine.rootContext()->setContextProperty(QStringLiteral("robots"), &m_source);
    // The test object is a QObject but not an item model, so a proxy given noModel is expected to
    // report a null source.
    m_engine.rootContext()->setContextProperty(QStringLiteral("noModel"), this);
}

void TestSortFilterProxyModel::init()
{
    // The old proxy goes first, so it does not react to the clearing and refilling below.
    m_created.reset();
    m_source.clear();
    m_source.setItemRoleNames({{SnRole, "sn"}, {NameRole, "name"}, {StatusRole, "status"},
                               {SortRole, "sortIndicator"}});
    for (const Robot &robot : robots)
        m_source.appendRow(robotRow(robot));
}

// The result is borrowed: m_created owns the proxy, and the next create() or init() deletes it. It
// is null when the QML fails to compile or its root has another type, so callers verify it before
// use.
SortFilterProxyModel *TestSortFilterProxyModel::create(const QByteArray &properties)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQml 2.12\nimport SortFilterProxyModel 1.0\nSortFilterProxyModel {\n"
                      + properties + "\n}\n", QUrl());
    m_created.reset(component.create());
    if (!m_created)
        qWarning() << component.errors();
    return qobject_cast<SortFilterProxyModel *>(m_created.get());
}

QStringList TestSortFilterProxyModel::names(const SortFilterProxyModel &proxy) const
{
    QStringList result;
    for (int row = 0; row < proxy.rowCount(); ++row)
        result << proxy.index(row, 0).data(NameRole).toString();
    return result;
}

void TestSortFilterProxyModel::filter_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QStringList>("expected");

    // No row here sets a sort role, so the names come out in source order.
    const QStringList all = {"Lobby Bot", "Reception", "HALL BOT", "Guide"};
    QTest::newRow("wildcard search in name, any case")
        << QByteArray("filterSyntax: SortFilterProxyModel.Wildcard; filterCaseSensitivity: Qt.CaseInsensitive;"
                      " filterColName: \"name\"; filterString: \"*\" + \"bot\" + \"*\"")
        << QStringList{"Lobby Bot", "HALL BOT"};
    QTest::newRow("empty search text leaves ** and every row")
        << QByteArray("filterSyntax: SortFilterProxyModel.Wildcard; filterColName: \"name\"; filterString: \"**\"")
        << all;
    QTest::newRow("case-sensitive by default")
        << QByteArray("filterSyntax: SortFilterProxyModel.Wildcard; filterColName: \"name\"; filterString: \"*Bot*\"")
        << QStringList{"Lobby Bot"};
    QTest::newRow("no pattern accepts everything")
        << QByteArray("filterColName: \"name\"; filterString: \"\"") << all;
    // Role 0 holds sn, and the one ending in 0c belongs to HALL BOT.
    QTest::newRow("no column name: role 0")
        << QByteArray("filterString: \"0c$\"") << QStringList{"HALL BOT"};
    QTest::newRow("unknown column name: role 0")
        << QByteArray("filterColName: \"title\"; filterString: \"0[bd]$\"") << QStringList{"Reception", "Guide"};
    // No name equals "unlocked", so finding two rows shows that the status was matched.
    QTest::newRow("filter role wins over column name")
        << QByteArray("filterRole: \"status\"; filterColName: \"name\"; filterString: \"^unlocked$\"")
        << QStringList{"Reception", "Guide"};
    QTest::newRow("matched anywhere in the value")
        << QByteArray("filterRole: \"status\"; filterString: \"lock\"") << QStringList{"Reception", "HALL BOT", "Guide"};
    // As a regular expression 01.* would match sn in all four rows. Taken literally it matches
    // none.
    QTest::newRow("fixed string is literal")
        << QByteArray("filterSyntax: SortFilterProxyModel.FixedString; filterString: \"01.*\"") << QStringList{};
    // Guide is the one name with a small d. Changing the syntax has to reinterpret the stored
    // text, not drop it.
    QTest::newRow("syntax set after the pattern keeps it")
        << QByteArray("filterString: \"*d*\"; filterColName: \"name\"; filterSyntax: SortFilterProxyModel.Wildcard")
        << QStringList{"Guide"};
}

void TestSortFilterProxyModel::filter()
{
    QFETCH(QByteArray, properties);
    QFETCH(QStringList, expected);

    SortFilterProxyModel *proxy = create(properties + "; source: robots");
    QVERIFY(proxy);
    QCOMPARE(names(*proxy), expected);
    QCOMPARE(proxy->count(), expected.size());
}

void TestSortFilterProxyModel::sortRoleBeforeSource_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("sourceLater");

    QTest::newRow("source during creation")
        << QByteArray("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder; source: robots") << false;
    QTest::newRow("source given after creation")
        << QByteArray("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder") << true;
    QTest::newRow("source replaced after creation")
        << QByteArray("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder; source: noModel") << true;
}

// The sort role may be named while there is no source to look it up in. The proxy has to keep the
// name and apply it once the source arrives, which gives the keys 0, 0, 2, 4.
void TestSortFilterProxyModel::sortRoleBeforeSource()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, sourceLater);

    SortFilterProxyModel *proxy = create(properties);
    QVERIFY(proxy);
    if (sourceLater) {
        QCOMPARE(proxy->source(), nullptr);
        QCOMPARE(proxy->count(), 0);
        proxy->setSource(&m_source);
    }
    QCOMPARE(proxy->sortRole(), QByteArray("sortIndicator"));
    // The extra parentheses stop the commas of the braced list from splitting the macro arguments.
    // Reception precedes Guide because equal keys keep source order.
    QCOMPARE(names(*proxy), (QStringList{"Reception", "Guide", "HALL BOT", "Lobby Bot"}));
}

void TestSortFilterProxyModel::equalKeysKeepSourceOrder()
{
    SortFilterProxyModel *proxy = create("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder;"
                                         " sortCaseSensitivity: Qt.CaseInsensitive; source: robots");
    QVERIFY(proxy);
    // Every robot offline, then one answers and goes offline again: the list
    // shows them in source order again, not the changed row last.
    for (int row = 0; row < m_source.rowCount(); ++row)
        m_source.item(row)->setData(4, SortRole);
    // QTRY_COMPARE runs the event loop until the values match or time runs out, which lets the
    // delayed sort happen.
    QTRY_COMPARE(names(*proxy), (QStringList{"Lobby Bot", "Reception", "HALL BOT", "Guide"}));
    m_source.item(1)->setData(0, SortRole);
    QTRY_COMPARE(names(*proxy), (QStringList{"Reception", "Lobby Bot", "HALL BOT", "Guide"}));
    m_source.item(1)->setData(4, SortRole);
    QTRY_COMPARE(names(*proxy), (QStringList{"Lobby Bot", "Reception", "HALL BOT", "Guide"}));
}

void TestSortFilterProxyModel::keyChangesOfOneTurnSortOnce()
{
    SortFilterProxyModel *proxy = create("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder; source: robots");
    QVERIFY(proxy);
    // The spies are attached after creation, so the first sort is not counted.
    QSignalSpy layoutChanged(proxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy dataChanged(proxy, &QAbstractItemModel::dataChanged);
    // A burst of status replies: Lobby Bot comes online, the others go offline.
    m_source.item(0)->setData(0, SortRole);
    // All three writes change the stored value: 4 to 0, 0 to 4 and 0 to 4. This matters for the
    // count below, since QStandardItem sends no signal when the value stays the same.
    m_source.item(1)->setData(4, SortRole);
    m_source.item(3)->setData(4, SortRole);
    // Views see each new value at once, the new order once the turn is over.
    QCOMPARE(dataChanged.count(), 3);
    QCOMPARE(layoutChanged.count(), 0);
    // The keys are now 0, 4, 2, 4, so Reception and Guide tie at the end.
    QTRY_COMPARE(names(*proxy), (QStringList{"Lobby Bot", "HALL BOT", "Reception", "Guide"}));
    QCOMPARE(layoutChanged.count(), 1);
    QCOMPARE(proxy->count(), 4);
}

// The event loop does not run between the edits and get(), so get() has to carry out the waiting
// sort itself before it reads a row.
void TestSortFilterProxyModel::getReadsRowsInOrderAtOnce()
{
    SortFilterProxyModel *proxy = create("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder; source: robots");
    QVERIFY(proxy);
    m_source.item(0)->setData(0, SortRole);
    m_source.item(1)->setData(4, SortRole);
    QCOMPARE(proxy->get(0).property(QStringLiteral("name")).toString(), QStringLiteral("Lobby Bot"));
    // The keys are 0, 4, 2, 0. A plain QCOMPARE is enough because get() has just applied the
    // order, so this check must stay after it.
    QCOMPARE(names(*proxy), (QStringList{"Lobby Bot", "Guide", "HALL BOT", "Reception"}));
}

// Setting the current source again has to change nothing, since a reset or layout change would
// make views rebuild their rows.
void TestSortFilterProxyModel::sameSourceAgainKeepsTheRows()
{
    SortFilterProxyModel *proxy = create("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder; source: robots");
    QVERIFY(proxy);
    QSignalSpy reset(proxy, &QAbstractItemModel::modelReset);
    QSignalSpy layoutChanged(proxy, &QAbstractItemModel::layoutChanged);
    proxy->setSource(&m_source);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(layoutChanged.count(), 0);
    // And it still follows the source.
    m_source.item(2)->setData(0, SortRole);
    // With the keys 4, 0, 0, 0, HALL BOT lands between Reception and Guide, its place in the
    // source.
    QTRY_COMPARE(names(*proxy), (QStringList{"Reception", "HALL BOT", "Guide", "Lobby Bot"}));
}

void TestSortFilterProxyModel::get_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("first row after sorting, numbers as text")
        << 0 << QVariantMap{{"sn", "Movra.01.00000000000b"}, {"name", "Reception"}, {"status", "unlocked"},
                            {"sortIndicator", "0"}};
    QTest::newRow("last row")
        << 3 << QVariantMap{{"sn", "Movra.01.00000000000a"}, {"name", "Lobby Bot"}, {"status", "offline"},
                            {"sortIndicator", "4"}};
    QTest::newRow("below 0") << -1 << QVariantMap{};
    // Valid rows are 0 to 3, so 4 is the first index past the end.
    QTest::newRow("count") << 4 << QVariantMap{};
}

void TestSortFilterProxyModel::get()
{
    QFETCH(int, index);
    QFETCH(QVariantMap, expected);

    SortFilterProxyModel *proxy = create("sortRole: \"sortIndicator\"; sortOrder: Qt.AscendingOrder; source: robots");
    QVERIFY(proxy);
    const QJSValue row = proxy->get(index);
    // This holds for out-of-range rows too: they give an empty object rather than undefined, so
    // reading a property of the result does not throw.
    QVERIFY(row.isObject());
    QVariantMap actual;
    QJSValueIterator it(row);
    // The iterator starts before the first property, so next() must run before name() or value().
    // Collecting all properties makes an extra one fail the comparison as well as a missing one.
    while (it.hasNext()) {
        it.next();
        QVERIFY2(it.value().isString(), qPrintable(it.name()));
        actual.insert(it.name(), it.value().toString());
    }
    QCOMPARE(actual, expected);
}

void TestSortFilterProxyModel::roleKeyOfUnknownName()
{
    SortFilterProxyModel *proxy = create("source: robots");
    QVERIFY(proxy);
    QCOMPARE(proxy->roleKey("status"), int(StatusRole));
    QCOMPARE(proxy->roleKey("Status"), -1);
    // Without a source there are no roles, so a name that resolved a moment ago now gives -1.
    proxy->setSource(nullptr);
    QCOMPARE(proxy->roleKey("status"), -1);
    QVERIFY(proxy->roleNames().isEmpty());
}

void TestSortFilterProxyModel::countFollowsSource_data()
{
    QTest::addColumn<SourceChange>("change");
    QTest::addColumn<int>("expectedCount");
    // False means that countChanged must not be emitted at all. True asks for at least one
    // emission, not an exact number.
    QTest::addColumn<bool>("notified");

    // The proxy shows the rows whose name contains "bot": Lobby Bot and HALL BOT.
    QTest::newRow("insert a passing row")
        << SourceChange([](QStandardItemModel &m) { m.appendRow(robotRow({"Movra.01.00000000000e", "Bot 5", "offline", 4})); })
        << 3 << true;
    QTest::newRow("insert a filtered-out row")
        << SourceChange([](QStandardItemModel &m) { m.appendRow(robotRow({"Movra.01.00000000000e", "Desk", "offline", 4})); })
        << 2 << false;
    QTest::newRow("remove a shown row")
        << SourceChange([](QStandardItemModel &m) { m.removeRow(2); }) << 1 << true;
    QTest::newRow("reset")
        << SourceChange([](QStandardItemModel &m) { m.clear(); }) << 0 << true;
    QTest::newRow("rename out of the filter")
        << SourceChange([](QStandardItemModel &m) { m.item(2)->setData(QStringLiteral("Hall"), NameRole); })
        << 1 << true;
    QTest::newRow("rename into the filter")
        << SourceChange([](QStandardItemModel &m) { m.item(3)->setData(QStringLiteral("Guide bot"), NameRole); })
        << 3 << true;
    QTest::newRow("layout change after silent edits")
        << SourceChange([](QStandardItemModel &m) {
               // With signals blocked the proxy hears nothing of the rename and still hides that
               // row. The layout signals then have to make it filter again, which takes the count
               // from 2 to 3.
               m.blockSignals(true);
               m.item(1)->setData(QStringLiteral("Reception bot"), NameRole);
               m.blockSignals(false);
               emit m.layoutAboutToBeChanged();
               emit m.layoutChanged();
           })
        << 3 << true;
}

void TestSortFilterProxyModel::countFollowsSource()
{
    QFETCH(SourceChange, change);
    QFETCH(int, expectedCount);
    QFETCH(bool, notified);

    SortFilterProxyModel *proxy = create("filterSyntax: SortFilterProxyModel.Wildcard;"
                                         " filterCaseSensitivity: Qt.CaseInsensitive; filterColName: \"name\";"
                                         " filterString: \"*bot*\"; source: robots");
    QVERIFY(proxy);
    QCOMPARE(proxy->count(), 2);
    QSignalSpy countChanged(proxy, &SortFilterProxyModel::countChanged);
    change(m_source);
    // Compared before the event loop runs: filtering, unlike sorting, has to take effect at once.
    QCOMPARE(proxy->count(), expectedCount);
    QCOMPARE(!countChanged.isEmpty(), notified);
}

// Runs on QCoreApplication, so no display is needed. The class with Q_OBJECT is declared in this
// source file, so its moc output is included below.
QTEST_GUILESS_MAIN(TestSortFilterProxyModel)

#include "tst_sortfilterproxymodel.moc"

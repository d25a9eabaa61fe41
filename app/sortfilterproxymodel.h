#pragma once

#include <QByteArray>
#include <QJSValue>
#include <QQmlParserStatus>
#include <QSet>
#include <QSortFilterProxyModel>

// A QML list model sorted by a role and filtered by a text pattern, both named
// by role name. QML gives names while the base class wants role numbers, so the
// names are stored and turned into numbers once the component is complete, and
// again whenever the source changes or gains roles (a ListModel has none until
// its first row).
//
// A change of a row's sort key re-sorts once per event-loop turn, not once per
// change: a login that sets the status of hundreds of robots in a burst would
// otherwise move rows and refresh every view hundreds of times. Until then the
// views see the changed values at the rows' old places; get() sorts at once.
class SortFilterProxyModel : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(int           count         READ count         NOTIFY countChanged)
    Q_PROPERTY(QObject      *source        READ source        WRITE setSource)
    Q_PROPERTY(QByteArray    sortRole      READ sortRole      WRITE setSortRole)
    Q_PROPERTY(Qt::SortOrder sortOrder     READ sortOrder     WRITE setSortOrder)
    Q_PROPERTY(QByteArray    filterRole    READ filterRole    WRITE setFilterRole)
    Q_PROPERTY(QString       filterString  READ filterString  WRITE setFilterString)
    Q_PROPERTY(FilterSyntax  filterSyntax  READ filterSyntax  WRITE setFilterSyntax)
    Q_PROPERTY(QByteArray    filterColName READ filterColName WRITE setFilterColName NOTIFY filterColNameChanged)

public:
    enum FilterSyntax {
        RegExp = QRegExp::RegExp,
        Wildcard = QRegExp::Wildcard,
        FixedString = QRegExp::FixedString
    };
    Q_ENUM(FilterSyntax)

    explicit SortFilterProxyModel(QObject *parent = nullptr);

    int count() const;

    QObject *source() const;
    void setSource(QObject *source);

    QByteArray sortRole() const { return m_sortRole; }
    void setSortRole(const QByteArray &role);

    void setSortOrder(Qt::SortOrder order);

    QByteArray filterRole() const { return m_filterRole; }
    void setFilterRole(const QByteArray &role);

    QString filterString() const;
    void setFilterString(const QString &filter);

    FilterSyntax filterSyntax() const;
    void setFilterSyntax(FilterSyntax syntax);

    QByteArray filterColName() const { return m_filterColName; }
    void setFilterColName(const QByteArray &name);

    // A script object with the row's value of every role as text; empty for a
    // row that does not exist. Applies a pending re-sort first, so scripts
    // always read rows in order.
    Q_INVOKABLE QJSValue get(int index);

    QHash<int, QByteArray> roleNames() const override;
    // The number of the role with this name, -1 when the source has none.
    int roleKey(const QByteArray &role) const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void countChanged();
    void filterColNameChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Rows with equal keys keep their source order, also after a row changes.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void applyRoles();
    void onSourceRowsChanged();
    void onSourceDataChanged(const QModelIndex &first, const QModelIndex &last, const QVector<int> &roles);
    int filterRoleKey() const;
    bool matches(int sourceRow, const QModelIndex &sourceParent, int role) const;
    void sortLater();
    void applyPendingSort();

    QByteArray              m_sortRole;
    QByteArray              m_filterRole;
    QByteArray              m_filterColName;
    bool                    m_complete = false;
    // The role numbers the source has. A QML ListModel crashes when asked for
    // any other, so nothing reads a role that is not among them.
    QSet<int>               m_sourceRoles;
    QList<QMetaObject::Connection> m_sourceConnections;
    bool                    m_sortPending = false;
    bool                    m_sortPosted = false;
};

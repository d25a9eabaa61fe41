#include "sortfilterproxymodel.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcSortFilter, "movra.sortfilter")

SortFilterProxyModel::SortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A view bound to count must follow every change of the row count, also
    // those that come as a reset or a layout change (a new source, a re-filter
    // after the source's layout changed).
    connect(this, &QAbstractItemModel::rowsInserted, this, &SortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &SortFilterProxyModel::countChanged);
}

int SortFilterProxyModel::count() const
{
    return rowCount();
}

QObject *SortFilterProxyModel::source() const
{
    return sourceModel();
}

void SortFilterProxyModel::setSource(QObject *source)
{
    auto *model = qobject_cast<QAbstractItemModel *>(source);
    if (source && !model)
        qCWarning(lcSortFilter) << "setSource: not an item model";
    // Bindings such as "count > 0 ? list : null" hand the same source again.
    // The base keeps it as it is, and so must the connections below.
    if (model == sourceModel())
        return;
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_sortPending = false;
    // The base sorts the new source at once, still with the old role numbers.
    m_sourceRoles.clear();
    if (model) {
        const QList<int> roles = model->roleNames().keys();
        m_sourceRoles = QSet<int>(roles.cbegin(), roles.cend());
        // Ahead of the base's own handler, which places new rows by a binary
        // search that needs the rows in order.
        m_sourceConnections << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                                       &SortFilterProxyModel::applyPendingSort);
    }
    setSourceModel(model);
    if (model) {
        m_sourceConnections << connect(model, &QAbstractItemModel::rowsInserted, this,
                                       &SortFilterProxyModel::onSourceRowsChanged)
                            << connect(model, &QAbstractItemModel::modelReset, this,
                                       &SortFilterProxyModel::onSourceRowsChanged);
        // Data changes come here instead of to the base, which re-sorts for each.
        if (disconnect(model, SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)), this,
                       SLOT(_q_sourceDataChanged(QModelIndex,QModelIndex,QVector<int>))))
            m_sourceConnections << connect(model, &QAbstractItemModel::dataChanged, this,
                                           &SortFilterProxyModel::onSourceDataChanged);
        else
            qCWarning(lcSortFilter) << "setSource: re-sorting after every change";
    }
    // Role numbers belong to the source: a source given after creation needs
    // the stored names resolved again, or nothing would be sorted or filtered.
    if (m_complete)
        applyRoles();
}

void SortFilterProxyModel::onSourceRowsChanged()
{
    const QList<int> roles = sourceModel()->roleNames().keys();
    const QSet<int> current(roles.cbegin(), roles.cend());
    if (current == m_sourceRoles)
        return;
    m_sourceRoles = current;
    if (m_complete)
        applyRoles();
    invalidate();
}

void SortFilterProxyModel::onSourceDataChanged(const QModelIndex &first, const QModelIndex &last,
                                               const QVector<int> &roles)
{
    const auto touches = [&roles](int role) { return roles.isEmpty() || roles.contains(role); };
    if (!filterRegExp().pattern().isEmpty() && touches(filterRoleKey())) {
        // Rows may come or go: the base's own handling, on rows in order.
        applyPendingSort();
        QMetaObject::invokeMethod(this, "_q_sourceDataChanged", Qt::DirectConnection, Q_ARG(QModelIndex, first),
                                  Q_ARG(QModelIndex, last), Q_ARG(QVector<int>, roles));
        return;
    }
    for (int row = first.row(); row <= last.row(); ++row) {
        const QModelIndex left = mapFromSource(first.sibling(row, first.column()));
        const QModelIndex right = mapFromSource(last.sibling(row, last.column()));
        if (left.isValid() && right.isValid())
            emit dataChanged(left, right, roles);
    }
    if (dynamicSortFilter() && sortColumn() >= first.column() && sortColumn() <= last.column()
        && touches(QSortFilterProxyModel::sortRole()))
        sortLater();
}

void SortFilterProxyModel::sortLater()
{
    m_sortPending = true;
    if (m_sortPosted)
        return;
    m_sortPosted = true;
    QMetaObject::invokeMethod(this, [this] {
        m_sortPosted = false;
        applyPendingSort();
    }, Qt::QueuedConnection);
}

void SortFilterProxyModel::applyPendingSort()
{
    if (!m_sortPending)
        return;
    m_sortPending = false;
    // Switching the dynamic sort on sorts every row once, as one layout change
    // that keeps persistent indexes.
    setDynamicSortFilter(true);
}

void SortFilterProxyModel::setSortRole(const QByteArray &role)
{
    if (m_sortRole == role)
        return;
    m_sortRole = role;
    if (m_complete)
        QSortFilterProxyModel::setSortRole(roleKey(role));
}

void SortFilterProxyModel::setSortOrder(Qt::SortOrder order)
{
    sort(0, order);
}

void SortFilterProxyModel::setFilterRole(const QByteArray &role)
{
    if (m_filterRole == role)
        return;
    m_filterRole = role;
    if (m_complete)
        QSortFilterProxyModel::setFilterRole(roleKey(role));
}

QString SortFilterProxyModel::filterString() const
{
    return filterRegExp().pattern();
}

void SortFilterProxyModel::setFilterString(const QString &filter)
{
    applyPendingSort();
    const QRegExp current = filterRegExp();
    setFilterRegExp(QRegExp(filter, current.caseSensitivity(), current.patternSyntax()));
}

SortFilterProxyModel::FilterSyntax SortFilterProxyModel::filterSyntax() const
{
    return static_cast<FilterSyntax>(filterRegExp().patternSyntax());
}

void SortFilterProxyModel::setFilterSyntax(FilterSyntax syntax)
{
    applyPendingSort();
    const QRegExp current = filterRegExp();
    setFilterRegExp(QRegExp(current.pattern(), current.caseSensitivity(),
                            static_cast<QRegExp::PatternSyntax>(syntax)));
}

void SortFilterProxyModel::setFilterColName(const QByteArray &name)
{
    if (m_filterColName == name)
        return;
    m_filterColName = name;
    emit filterColNameChanged();
}

QJSValue SortFilterProxyModel::get(int index)
{
    applyPendingSort();
    QJSEngine *engine = qmlEngine(this);
    if (!engine) {
        qCWarning(lcSortFilter) << "get: no script engine";
        return QJSValue();
    }
    QJSValue row = engine->newObject();
    if (index < 0 || index >= count())
        return row;
    const QModelIndex modelIndex = this->index(index, 0);
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        row.setProperty(QString::fromUtf8(it.value()), data(modelIndex, it.key()).toString());
    return row;
}

QHash<int, QByteArray> SortFilterProxyModel::roleNames() const
{
    return sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
}

int SortFilterProxyModel::roleKey(const QByteArray &role) const
{
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == role)
            return it.key();
    }
    return -1;
}

void SortFilterProxyModel::classBegin()
{
}

void SortFilterProxyModel::componentComplete()
{
    m_complete = true;
    applyRoles();
}

void SortFilterProxyModel::applyRoles()
{
    if (!m_sortRole.isEmpty())
        QSortFilterProxyModel::setSortRole(roleKey(m_sortRole));
    if (!m_filterRole.isEmpty())
        QSortFilterProxyModel::setFilterRole(roleKey(m_filterRole));
}

bool SortFilterProxyModel::matches(int sourceRow, const QModelIndex &sourceParent, int role) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return true;
    const QString text = m_sourceRoles.contains(role) ? index.data(role).toString() : QString();
    return filterRegExp().indexIn(text) >= 0;
}

// The filter role when one is named; else the role named by the column name,
// or role 0 when there is no such role.
int SortFilterProxyModel::filterRoleKey() const
{
    if (!m_filterRole.isEmpty())
        return roleKey(m_filterRole);
    const int column = roleKey(m_filterColName);
    return column < 0 ? 0 : column;
}

bool SortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (filterRegExp().pattern().isEmpty())
        return true;
    return matches(sourceRow, sourceParent, filterRoleKey());
}

bool SortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_sourceRoles.contains(QSortFilterProxyModel::sortRole())) {
        if (QSortFilterProxyModel::lessThan(left, right))
            return true;
        if (QSortFilterProxyModel::lessThan(right, left))
            return false;
    }
    return left.row() < right.row();
}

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
    disconnect(m_sourceInserted);
    disconnect(m_sourceReset);
    // The base sorts the new source at once, still with the old role numbers.
    m_sourceRoles.clear();
    if (model) {
        const QList<int> roles = model->roleNames().keys();
        m_sourceRoles = QSet<int>(roles.cbegin(), roles.cend());
    }
    setSourceModel(model);
    if (model) {
        m_sourceInserted = connect(model, &QAbstractItemModel::rowsInserted, this,
                                   &SortFilterProxyModel::onSourceRowsChanged);
        m_sourceReset = connect(model, &QAbstractItemModel::modelReset, this,
                                &SortFilterProxyModel::onSourceRowsChanged);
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
    const QRegExp current = filterRegExp();
    setFilterRegExp(QRegExp(filter, current.caseSensitivity(), current.patternSyntax()));
}

SortFilterProxyModel::FilterSyntax SortFilterProxyModel::filterSyntax() const
{
    return static_cast<FilterSyntax>(filterRegExp().patternSyntax());
}

void SortFilterProxyModel::setFilterSyntax(FilterSyntax syntax)
{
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

QJSValue SortFilterProxyModel::get(int index) const
{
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

bool SortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (filterRegExp().pattern().isEmpty())
        return true;
    if (!m_filterRole.isEmpty())
        return matches(sourceRow, sourceParent, roleKey(m_filterRole));
    const int column = roleKey(m_filterColName);
    return matches(sourceRow, sourceParent, column < 0 ? 0 : column);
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

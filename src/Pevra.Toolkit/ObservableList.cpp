/*
 * Answers a view's queries through Count and ItemAt, turns row changes into countChanged, and
 * delays the release of removed items.
 */
#include "ObservableList.h"

namespace Pevra {

ListModel::ListModel()
{
    connect(this, &ListModel::modelReset, this, &ListModel::countChanged);
    connect(this, &ListModel::rowsInserted, this, &ListModel::countChanged);
    connect(this, &ListModel::rowsRemoved, this, &ListModel::countChanged);
}

QVariant ListModel::At(int row) const
{
    return row >= 0 && row < Count() ? ItemAt(row) : QVariant();
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is an item, which has no rows.
    return parent.isValid() ? 0 : Count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? At(index.row()) : QVariant();
}

QHash<int, QByteArray> ListModel::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

void ListModel::ReleaseLater(std::any items)
{
    auto* holder = new QObject;
    // The connection owns the items through its lambda, so they live until the event loop deletes
    // the holder.
    connect(holder, &QObject::destroyed, [items = std::move(items)] {});
    holder->deleteLater();
}

} // namespace Pevra

#include "moc_ObservableList.cpp"

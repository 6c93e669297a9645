#pragma once

#include <QAbstractListModel>

#include <any>
#include <memory>
#include <vector>

namespace Pevra {

/// What markup sees of an ObservableList: a model whose delegates read `required property var modelData`.
class ListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count NOTIFY countChanged)
    Q_PROPERTY(bool IsEmpty READ IsEmpty NOTIFY countChanged)

public:
    ListModel();

    virtual int Count() const = 0;
    bool IsEmpty() const { return Count() == 0; }

    /// The item, or undefined outside the list.
    Q_INVOKABLE QVariant At(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    virtual QVariant ItemAt(int row) const = 0;

    /// Keeps removed items until their delegates, which views delete later, are gone.
    static void ReleaseLater(std::any items);
};

/// A list that tells its views of every change. Its items are shared_ptrs to observable objects, or values that a
/// QVariant can hold. Declared by PEVRA_LIST.
template <typename T>
class ObservableList : public ListModel
{
public:
    const std::vector<T>& Items() const { return _items; }
    int Count() const override { return static_cast<int>(_items.size()); }
    const T& operator[](int row) const { return _items.at(row); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// -1 when the item is not in the list.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    ObservableList& operator=(std::vector<T> items)
    {
        beginResetModel();
        _items.swap(items);
        endResetModel();
        ReleaseLater(std::move(items));
        return *this;
    }

    void Clear() { *this = std::vector<T>(); }
    void Add(T item) { Insert(Count(), {std::move(item)}); }

    void Insert(int row, const std::vector<T>& items)
    {
        if (items.empty())
            return;
        beginInsertRows({}, row, row + static_cast<int>(items.size()) - 1);
        _items.insert(begin() + row, items.begin(), items.end());
        endInsertRows();
    }

    void RemoveAt(int row)
    {
        T item = _items.at(row);
        beginRemoveRows({}, row, row);
        _items.erase(begin() + row);
        endRemoveRows();
        ReleaseLater(std::move(item));
    }

    void Remove(const T& item)
    {
        if (const int row = IndexOf(item); row >= 0)
            RemoveAt(row);
    }

protected:
    QVariant ItemAt(int row) const override
    {
        if constexpr (requires { typename T::element_type; })
            return QVariant::fromValue<QObject*>(_items[row].get());
        else
            return QVariant::fromValue(_items[row]);
    }

private:
    std::vector<T> _items;
};

} // namespace Pevra

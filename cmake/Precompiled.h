// Outside headers that nearly every source needs, compiled once. Sources still include what they use.
#pragma once

#include <algorithm>
#include <any>
#include <chrono>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <QAbstractListModel>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <QCoroTask>
#include <nlohmann/json.hpp>

/*
 * Makes platform classes usable in QML under their plain names. Resources gets a wrapper object
 * that forwards its calls; the other three are registered as foreign types, where a small gadget
 * carries the macros and its create function hands the engine the object that Current() returns.
 */
#pragma once

#include "Pevra.Platform/ApplicationView.h"
#include "Pevra.Platform/DialogQueue.h"
#include "Pevra.Platform/Resources.h"
#include "Pevra.Platform/WebAuthenticationBroker.h"

#include <QQmlEngine>

// What markup sees of the platform layer.

namespace Pevra {

class ResourcesForMarkup : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Resources)
    QML_SINGLETON

public:
    Q_INVOKABLE QString Text(const QString& key) const { return Resources::Text(key); }
    // When markup gives one argument besides the key, `second` is passed on as a null string.
    Q_INVOKABLE QString Text(const QString& key, const QString& first, const QString& second = {}) const
    {
        return Resources::Text(key, first, second);
    }
};

struct ApplicationViewForMarkup
{
    Q_GADGET
    QML_FOREIGN(Pevra::ApplicationView)
    QML_NAMED_ELEMENT(ApplicationView)
    QML_SINGLETON

public:
    // The engine finds this function by its name and parameters, so both must stay as they are,
    // here and in the structs below.
    static ApplicationView* create(QQmlEngine*, QJSEngine*) { return &ApplicationView::Current(); }
};

struct DialogQueueForMarkup
{
    Q_GADGET
    QML_FOREIGN(Pevra::DialogQueue)
    QML_NAMED_ELEMENT(DialogQueue)
    QML_SINGLETON

public:
    static DialogQueue* create(QQmlEngine*, QJSEngine*) { return &DialogQueue::Current(); }
};

struct WebAuthenticationBrokerForMarkup
{
    Q_GADGET
    QML_FOREIGN(Pevra::WebAuthenticationBroker)
    QML_NAMED_ELEMENT(WebAuthenticationBroker)
    QML_SINGLETON

public:
    static WebAuthenticationBroker* create(QQmlEngine*, QJSEngine*) { return &WebAuthenticationBroker::Current(); }
};

} // namespace Pevra

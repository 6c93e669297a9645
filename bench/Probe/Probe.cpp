// A Qt plug-in that lets a trial watch and work an unchanged Qt Quick program, the product and its references alike.
// It prints when the first frame was shown, and then answers each line of standard input with one line:
//
//   run ITEM SCRIPT      runs the script in the scope of the item, and gives its value
//   await ITEM SCRIPT    gives the time at which a frame was shown for which the script is true
//   stall                starts to watch the main thread; the second time, stops and gives its longest stall
//
// ITEM is the object name or the class of a visible item. Times are nanoseconds of the steady clock.

#include <QGenericPlugin>
#include <QGuiApplication>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <iostream>

namespace Pevra::Bench {

namespace {

qint64 Now()
{
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Answer(const QVariant& value)
{
    std::cout << value.toString().toStdString() << std::endl;
}

QQuickItem* Find(QQuickItem* item, const QString& name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name || item->inherits(qPrintable(name)))
        return item;
    for (auto* child : item->childItems()) {
        if (auto* found = Find(child, name))
            return found;
    }
    return nullptr;
}

class Probe : public QObject
{
public:
    Probe()
    {
        qApp->installEventFilter(this);
        connect(&_input, &QSocketNotifier::activated, this, &Probe::_readCommand);
        _heartbeat.setTimerType(Qt::PreciseTimer);
        connect(&_heartbeat, &QTimer::timeout, this, &Probe::_beat);
    }

private:
    struct Script
    {
        QString Item;
        QString Text;
    };

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && (_window = qobject_cast<QQuickWindow*>(receiver))) {
            qApp->removeEventFilter(this);
            connect(_window, &QQuickWindow::afterAnimating, this, &Probe::_checkAwaited);
            connect(_window, &QQuickWindow::afterSynchronizing, this, &Probe::_onSynchronized, Qt::DirectConnection);
            connect(_window, &QQuickWindow::frameSwapped, this, &Probe::_onSwapped, Qt::DirectConnection);
        }
        return false;
    }

    void _readCommand()
    {
        std::string text;
        if (!std::getline(std::cin, text))
            return QCoreApplication::exit();
        const auto line = QString::fromStdString(text);
        const auto verb = line.section(' ', 0, 0);
        const Script script{line.section(' ', 1, 1), line.section(' ', 2)};
        if (verb == "run") {
            Answer(_evaluate(script));
        } else if (verb == "await") {
            _awaited = script;
            _window->update();
        } else if (verb == "stall") {
            Answer(std::exchange(_longestStall, 0));
            _lastBeat = Now();
            _heartbeat.isActive() ? _heartbeat.stop() : _heartbeat.start(2);
        }
    }

    QVariant _evaluate(const Script& script) const
    {
        auto* item = Find(_window->contentItem(), script.Item);
        if (!item)
            return {};
        QQmlExpression expression(qmlContext(item), item, script.Text);
        const auto value = expression.evaluate();
        if (expression.hasError())
            qFatal("%s", qPrintable(expression.error().toString()));
        return value;
    }

    void _checkAwaited()
    {
        if (_awaited && _evaluate(*_awaited).toBool()) {
            _awaited.reset();
            _isNextFrameAwaited = true;
        }
    }

    /// On the render thread, while the main thread waits.
    void _onSynchronized() { _isThisFrameAwaited |= std::exchange(_isNextFrameAwaited, false); }

    /// On the render thread.
    void _onSwapped()
    {
        if (std::exchange(_isThisFrameAwaited, false))
            Answer(Now());
    }

    void _beat()
    {
        const qint64 previous = std::exchange(_lastBeat, Now());
        _longestStall = std::max(_longestStall, _lastBeat - previous);
    }

    QSocketNotifier _input{fileno(stdin), QSocketNotifier::Read};
    QQuickWindow* _window = nullptr;

    std::optional<Script> _awaited;
    bool _isNextFrameAwaited = true;
    bool _isThisFrameAwaited = false;

    QTimer _heartbeat;
    qint64 _lastBeat = 0;
    qint64 _longestStall = 0;
};

} // namespace

class ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Probe.json")

public:
    QObject* create(const QString&, const QString&) override { return new Probe; }
};

} // namespace Pevra::Bench

#include "Probe.moc"

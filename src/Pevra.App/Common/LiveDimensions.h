/*
 * Offers markup the window's current size, and a minimum of 360 by 600 whose sides are swapped for
 * a phone in landscape. Width and Height share one change signal and the two minimums another, so
 * a resize alone does not re-evaluate bindings to the minimums.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Pevra {

/// The window's size, and the least size that the pages are laid out for.
class LiveDimensions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double Width READ Width NOTIFY sizeChanged)
    Q_PROPERTY(double Height READ Height NOTIFY sizeChanged)
    Q_PROPERTY(double MinWidth READ MinWidth NOTIFY minimumChanged)
    Q_PROPERTY(double MinHeight READ MinHeight NOTIFY minimumChanged)

public:
    static constexpr double MinScreenWidth = 360;
    static constexpr double MinScreenHeight = 600;

    LiveDimensions();

    double Width() const;
    double Height() const;
    // A phone in landscape gets 600 by 360; a desktop window keeps 360 by 600 even when it is
    // wider than high.
    double MinWidth() const { return _isLandscapePhone() ? MinScreenHeight : MinScreenWidth; }
    double MinHeight() const { return _isLandscapePhone() ? MinScreenWidth : MinScreenHeight; }

Q_SIGNALS:
    void sizeChanged();
    void minimumChanged();

private:
    bool _isLandscapePhone() const;

    const bool _isPhone;
};

} // namespace Pevra

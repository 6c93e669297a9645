#pragma once

#include "Pevra.Contracts/VideoSink.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Pevra::Bench {

/// The least drawing of a call's picture: Qt Quick's own image node, with a new texture for every picture.
class BarePicture : public QQuickItem
{
    Q_OBJECT

public:
    BarePicture()
    {
        setFlag(ItemHasContents);
        connect(&_sink, &VideoSink::pictureChanged, this, [this] {
            setImplicitSize(_sink.Picture().width(), _sink.Picture().height());
            update();
        });
    }

    VideoSink* Sink() { return &_sink; }

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override
    {
        auto* node = previous ? static_cast<QSGImageNode*>(previous) : window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(_sink.Picture(), QQuickWindow::TextureIsOpaque));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setRect(boundingRect());
        return node;
    }

private:
    VideoSink _sink;
};

} // namespace Pevra::Bench

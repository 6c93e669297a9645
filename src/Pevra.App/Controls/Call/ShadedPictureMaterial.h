#pragma once

#include <QColor>
#include <QSGGeometry>
#include <QSGMaterial>
#include <QSGTexture>

#include <memory>

namespace Pevra {

/// Bands that darken a picture towards the top and bottom edges of an area, so that what lies over them stays
/// readable. In the picture's own coordinates.
struct PictureShade
{
    qreal AreaTop = 0;
    qreal AreaHeight = 0;
    qreal TopBand = 0;
    qreal BottomBand = 0;
    QColor Color;

    /// How much of the shade's colour covers the picture at this height.
    float CoverAt(qreal y) const;
    /// The heights at which the cover changes its slope.
    std::vector<qreal> Stops() const;
};

/// An opaque picture with its shade drawn in the same pass: under the software renderer, a band blended over the
/// picture costs as much as drawing a third of the picture again, at every frame of a call. The cover is worked out
/// at the vertices, so that a pixel costs no more than a mix.
class ShadedPictureMaterial final : public QSGMaterial
{
public:
    static const QSGGeometry::AttributeSet& Attributes();
    /// Rows of vertices across `place`, which shows `textureArea` of the texture, at each stop of the shade.
    static void Fill(QSGGeometry& geometry, const QRectF& place, const QRectF& textureArea, const PictureShade& shade);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    QSGTexture* Texture() const { return _texture.get(); }
    void SetTexture(std::unique_ptr<QSGTexture> texture) { _texture = std::move(texture); }

    QColor ShadeColor;

private:
    std::unique_ptr<QSGTexture> _texture;
};

} // namespace Pevra

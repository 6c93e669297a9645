/*
 * Draws a picture and its shade with one material. Fill lays out rows of vertices and stores at
 * each the cover that PictureShade works out for its height; the values between rows are
 * interpolated. The shader object passes matrix, shade colour and opacity to the shaders and binds
 * the picture's texture. Vertex, Attributes and the block offsets describe the same data to C++
 * and to the shaders, so they have to change together with the .qsb files.
 */
#include "ShadedPictureMaterial.h"

#include <QMatrix4x4>

#include <algorithm>
#include <array>
#include <cstring>

namespace Pevra {

namespace {

/// The shade's cover, from a band's dark edge: 80 % there, 45 % at 45 % of the way, nothing at its end.
constexpr qreal EdgeCover = 0.8;
constexpr qreal MiddleCover = 0.45;
constexpr qreal Middle = 0.45;

// Two straight slopes that meet at Middle. With a band of 100, a distance of 22.5 gives 0.625 and
// one of 72.5 gives 0.225. A band of zero height returns before the division.
float BandCover(qreal fromEdge, qreal band)
{
    if (band <= 0 || fromEdge < 0 || fromEdge >= band)
        return 0;
    const qreal fraction = fromEdge / band;
    return fraction < Middle ? EdgeCover + (MiddleCover - EdgeCover) * fraction / Middle
                             : MiddleCover * (1 - (fraction - Middle) / (1 - Middle));
}

// Five floats without gaps, in the order that Attributes declares: position, texture coordinates,
// cover.
struct Vertex
{
    float X, Y, U, V, Cover;
};

/// The offsets in the shaders' parameter block.
constexpr std::size_t MatrixAt = 0;
// The matrix before it takes 16 floats, 64 bytes; the colour's four floats then end at 80, where
// the opacity goes.
constexpr std::size_t ColorAt = 64;
constexpr std::size_t OpacityAt = 80;

class ShadedPictureShader final : public QSGMaterialShader
{
public:
    ShadedPictureShader()
    {
        setShaderFileName(VertexStage, ":/Controls/Call/ShadedPicture.vert.qsb");
        setShaderFileName(FragmentStage, ":/Controls/Call/ShadedPicture.frag.qsb");
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override
    {
        char* block = state.uniformData()->data();
        // Matrix and opacity are written only when the renderer marks them as changed. The colour
        // belongs to the material, which those marks don't cover, so it is written each time.
        if (state.isMatrixDirty())
            std::memcpy(block + MatrixAt, state.combinedMatrix().constData(), 16 * sizeof(float));
        const QColor& color = static_cast<ShadedPictureMaterial*>(material)->ShadeColor;
        // Alpha is 1 here because CoverAt has already multiplied the colour's alpha into the
        // cover.
        const std::array<float, 4> rgba{float(color.redF()), float(color.greenF()), float(color.blueF()), 1};
        std::memcpy(block + ColorAt, rgba.data(), sizeof rgba);
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(block + OpacityAt, &opacity, sizeof opacity);
        }
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material, QSGMaterial*) override
    {
        *texture = static_cast<ShadedPictureMaterial*>(material)->Texture();
        // Queues the upload of a new picture to the graphics device before it is drawn.
        if (*texture)
            (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

} // namespace

// Where the bands overlap, each covers what the other leaves free: 0.8 and 0.45 give 1 - 0.2 *
// 0.55 = 0.89, so the sum never exceeds 1.
float PictureShade::CoverAt(qreal y) const
{
    const qreal top = BandCover(y - AreaTop, TopBand);
    const qreal bottom = BandCover(AreaTop + AreaHeight - y, BottomBand);
    return float((1 - (1 - top) * (1 - bottom)) * Color.alphaF());
}

// For an area from 0 to 300 with bands of 100 and 60: 0, 45, 100, 240, 273 and 300. Bands that
// overlap give them out of order, which Fill sorts.
std::vector<qreal> PictureShade::Stops() const
{
    const qreal bottomEdge = AreaTop + AreaHeight;
    return {AreaTop,
            AreaTop + Middle * TopBand,
            AreaTop + TopBand,
            bottomEdge - BottomBand,
            bottomEdge - Middle * BottomBand,
            bottomEdge};
}

const QSGGeometry::AttributeSet& ShadedPictureMaterial::Attributes()
{
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set{3, sizeof(Vertex), attributes};
    return set;
}

void ShadedPictureMaterial::Fill(QSGGeometry& geometry, const QRectF& place, const QRectF& textureArea,
                                 const PictureShade& shade)
{
    std::vector<qreal> rows{place.top(), place.bottom()};
    for (const qreal stop : shade.Stops()) {
        if (stop > place.top() && stop < place.bottom())
            rows.push_back(stop);
    }
    std::ranges::sort(rows);
    // Stops coincide when a band has no height, for instance, and would make rows of no height.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    geometry.allocate(int(2 * rows.size()));
    auto* vertex = static_cast<Vertex*>(geometry.vertexData());
    for (const qreal y : rows) {
        const auto v = float(textureArea.top() + (y - place.top()) / place.height() * textureArea.height());
        const float cover = shade.CoverAt(y);
        *vertex++ = {float(place.left()), float(y), float(textureArea.left()), v, cover};
        *vertex++ = {float(place.right()), float(y), float(textureArea.right()), v, cover};
    }
}

QSGMaterialType* ShadedPictureMaterial::type() const
{
    // The renderer tells kinds of material apart by this address, so all instances share it.
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* ShadedPictureMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadedPictureShader;
}

// Zero lets the renderer draw two items in one batch with one set of uniforms, so both texture and
// colour must match.
int ShadedPictureMaterial::compare(const QSGMaterial* other) const
{
    const auto* picture = static_cast<const ShadedPictureMaterial*>(other);
    if (Texture() != picture->Texture())
        return Texture() < picture->Texture() ? -1 : 1;
    return ShadeColor == picture->ShadeColor ? 0 : 1;
}

} // namespace Pevra

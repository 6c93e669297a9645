#include "Pevra.App/Controls/Call/ShadedPictureMaterial.h"

#include <gtest/gtest.h>

namespace Pevra {
namespace {

struct Vertex
{
    float X, Y, U, V, Cover;
};

// An area 100 high from y = 20, with bands of 40 at its top and 20 at its bottom, in an opaque colour.
const PictureShade Shade{.AreaTop = 20, .AreaHeight = 100, .TopBand = 40, .BottomBand = 20, .Color = Qt::black};

TEST(ShadedPictureTests, CoversDarkestAtTheEdgesAndNotAtAllBetweenTheBands)
{
    struct Case
    {
        qreal Y;
        float Cover;
    } cases[] = {
        {0, 0}, // above the area
        {20, 0.8f}, // the top edge
        {38, 0.45f}, // 45 % down the top band
        {60, 0}, // its end
        {80, 0}, // between the bands
        {111, 0.45f}, // 45 % up the bottom band
        {120, 0.8f}, // the bottom edge
        {125, 0}, // below the area
    };
    for (const auto& [y, cover] : cases)
        EXPECT_NEAR(Shade.CoverAt(y), cover, 0.01) << "at " << y;

    PictureShade faint = Shade;
    faint.Color = QColor(0, 0, 0, 128);
    EXPECT_NEAR(faint.CoverAt(20), 0.4, 0.01);
}

TEST(ShadedPictureTests, OverlappingBandsCoverAsTwoLayersWould)
{
    const PictureShade small{.AreaTop = 0, .AreaHeight = 40, .TopBand = 40, .BottomBand = 40, .Color = Qt::black};
    // At 18 from the top the top band covers 45 %, and the bottom band, 22 from its edge, 36.8 %.
    EXPECT_NEAR(small.CoverAt(18), 1 - (1 - 0.45) * (1 - 0.368), 0.01);
}

TEST(ShadedPictureTests, PutsARowOfVerticesAtEveryStopWithinThePicture)
{
    QSGGeometry geometry(ShadedPictureMaterial::Attributes(), 0);
    // The picture starts below the top edge of the area and ends inside the bottom band.
    const QRectF place(0, 30, 200, 80);
    ShadedPictureMaterial::Fill(geometry, place, QRectF(0, 0, 1, 1), Shade);

    const auto* vertices = static_cast<const Vertex*>(geometry.vertexData());
    std::vector<float> rows;
    for (int at = 0; at < geometry.vertexCount(); at += 2) {
        const Vertex& left = vertices[at];
        const Vertex& right = vertices[at + 1];
        EXPECT_EQ(left.Y, right.Y);
        EXPECT_EQ(left.Cover, right.Cover);
        EXPECT_EQ(left.X, 0);
        EXPECT_EQ(right.X, 200);
        EXPECT_NEAR(left.V, (left.Y - 30) / 80, 1e-6);
        EXPECT_NEAR(left.Cover, Shade.CoverAt(left.Y), 1e-6);
        rows.push_back(left.Y);
    }
    EXPECT_EQ(rows, (std::vector<float>{30, 38, 60, 100, 110}));
}

TEST(ShadedPictureTests, AnUnshadedPictureIsOneQuad)
{
    QSGGeometry geometry(ShadedPictureMaterial::Attributes(), 0);
    ShadedPictureMaterial::Fill(geometry, QRectF(0, 0, 640, 360), QRectF(0, 0, 1, 1), {});
    EXPECT_EQ(geometry.vertexCount(), 4);
    for (int at = 0; at < 4; ++at)
        EXPECT_EQ(static_cast<const Vertex*>(geometry.vertexData())[at].Cover, 0);
}

} // namespace
} // namespace Pevra

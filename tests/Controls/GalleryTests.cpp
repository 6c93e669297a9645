#include "MarkupTest.h"

namespace Pevra::Testing {

using GalleryTest = MarkupTest;

// With PEVRA_SCREENSHOTS naming a folder, the gallery is left there to be looked at.
TEST_F(GalleryTest, EveryControlAndGlyphIsDrawnWithoutAWarning)
{
    for (const auto size : {QSize(1280, 1500), QSize(360, 3700)}) {
        Show("Gallery {}", size);
        const auto picture = Window.grabWindow();
        if (const auto folder = qEnvironmentVariable("PEVRA_SCREENSHOTS"); !folder.isEmpty())
            picture.save(QString("%1/gallery-%2.png").arg(folder).arg(size.width()));
    }
}

} // namespace Pevra::Testing

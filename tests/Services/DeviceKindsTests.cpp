/*
 * A table of kind codes is run through ten predicates to pin how each compares its text: families
 * go by how a code begins, in upper or lower case, while models and kinds need the exact code.
 * Each code is tried with each predicate, so a code wrongly accepted shows up as well as one
 * wrongly refused.
 */
#include "Pevra.Models/DeviceKinds.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

TEST(DeviceKindsTest, FamiliesGoByTheBeginningInAnyCaseAndKindsByTheWholeCode)
{
    using namespace DeviceKinds;
    const std::pair<const char*, bool (*)(const QString&)> tests[] = {
        {"hard-wired family", IsHardWiredFamily}, {"mounto_cam family", IsMountoCamFamily},
        {"chime family", IsChimeFamily},          {"doorbell family", IsDoorbellFamily},
        {"hard-wired model", IsHardWiredModel},   {"hard-wired kind", IsHardWiredKind},
        {"mounto_cam kind", IsMountoCamKind},     {"chime kind", IsChimeKind},
        {"plain chime kind", IsPlainChimeKind},   {"porchlet kind", IsPorchletKind},
    };
    // One mark for each test above, in its order.
    const std::pair<QString, std::string_view> cases[] = {
        // families   models  kinds
        {"hwb_v1", "x...  x  x...."},
        {"hwb_v2", "x...  x  x...."},
        {"HWB_V1", "x...  .  ....."},
        {"hwb_v3", "x...  x  ....."},
        {"hwb", "x...  .  ....."},
        {"mounto_cam", ".x..  .  .x..."},
        {"Mounto_Cam_V3", ".x..  .  ....."},
        {"mounto_cam_v4", ".x..  .  ....."},
        {"chime", "..x.  .  ..xx."},
        {"chime_max", "..x.  .  ..x.."},
        {"CHIME", "..x.  .  ....."},
        {"chime_pro", "..x.  .  ....."},
        {"doorbell", "...x  .  ....."},
        {"DOORBELL_V3", "...x  .  ....."},
        {"porchlet", "....  .  ....x"},
        {"Porchlet", "....  .  ....."},
        {"", "....  .  ....."},
        {QString(), "....  .  ....."},
    };
    for (const auto& [kind, row] : cases) {
        std::string marks(row);
        // The spaces only group the columns. Without them "x...  x  ....." has its marks at 0 and
        // 4, so hwb_v3 belongs to the hard-wired family and models but to none of the kinds.
        std::erase(marks, ' ');
        // A longer row would index past the end of the tests, and a shorter one would leave
        // predicates untried.
        ASSERT_EQ(marks.size(), std::size(tests));
        for (size_t index = 0; index < marks.size(); ++index) {
            const auto& [name, test] = tests[index];
            EXPECT_EQ(test(kind), marks[index] == 'x') << name << " of \"" << kind.toStdString() << '"';
        }
    }
}

} // namespace
} // namespace Pevra::Testing

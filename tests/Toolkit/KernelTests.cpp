/*
 * Runs the container on a two-level case: Door is never bound and needs two IBell pointers, so
 * building it shows both how unbound classes are constructed and how a binding's scope decides
 * what is shared. The second test goes through the static ServiceLocator instead, which first
 * needs a provider.
 */
#include "Pevra.Toolkit/ServiceLocator.h"
#include "Support/PevraTest.h"

namespace Pevra::Testing {
namespace {

struct IBell
{
    virtual ~IBell() = default;
    virtual int Tone() const = 0;
};

struct Bell : IBell
{
    int Tone() const override { return 440; }
};

struct Door
{
    Door(std::shared_ptr<IBell> outside, std::shared_ptr<IBell> inside) : Outside(outside), Inside(inside) {}
    std::shared_ptr<IBell> Outside, Inside;
};

TEST(KernelTest, BuildsUnboundClassesFromBindingsInTheirScope)
{
    for (const auto scope : {Scope::PerResolution, Scope::PerContainer}) {
        Kernel kernel({[scope](Bindings& bindings) { bindings.Bind<IBell, Bell>(scope); }});
        const auto door = kernel.Get<Door>();
        EXPECT_EQ(door->Outside->Tone(), 440);
        // PerContainer hands both parameters the same Bell; PerResolution makes one for each, so
        // the pointers differ.
        EXPECT_EQ(door->Outside == door->Inside, scope == Scope::PerContainer);
        EXPECT_NE(kernel.Get<Door>(), door);
    }
}

TEST(KernelTest, FailsWithoutABindingOrAProvider)
{
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT(ServiceLocator::Get<Bell>, ThrowsMessage<Exception>(HasSubstr("provider is not set")));

    Kernel kernel({});
    // From here the static Get answers from this kernel. Bell needs no binding, being concrete,
    // but Door fails on its IBell parameter.
    const KernelServiceLocator locator(kernel);
    EXPECT_TRUE(ServiceLocator::Get<Bell>());
    EXPECT_THAT(ServiceLocator::Get<Door>, ThrowsMessage<Exception>(HasSubstr("IBell")));
}

} // namespace
} // namespace Pevra::Testing

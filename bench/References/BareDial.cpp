// Places one call, and prints the nanoseconds from dialling to the first decoded picture.

#include "BareCaller.h"

#include <atomic>
#include <iostream>
#include <thread>

using namespace Pevra;
using namespace Pevra::Bench;
using Time = std::chrono::steady_clock;

int main(int, char** argv)
{
    std::atomic<Time::time_point> firstPicture;
    BareCaller caller(argv, [&](const PictureView&) {
        Time::time_point none;
        // Only the first picture is stored, since the exchange succeeds just while the value is
        // still the clock's epoch. A failed exchange overwrites `none`, so each picture needs a
        // fresh one.
        firstPicture.compare_exchange_strong(none, Time::now());
    });

    const auto dialled = Time::now();
    caller.Dial();
    // The epoch lies before `dialled`, so this loops until a picture has come.
    while (firstPicture.load() < dialled) {
        caller.Pump();
        std::this_thread::sleep_for(BareCaller::PumpInterval);
    }
    std::cout << std::chrono::nanoseconds(firstPicture.load() - dialled).count() << std::endl;
    caller.HangUp();
}

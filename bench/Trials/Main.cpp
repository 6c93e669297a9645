/*
 * Runs the one trial that the first argument names, in a process with an event loop but no window.
 * The name is looked up before a `Trials` is made, because making one already starts the sandbox
 * and signs in. An exception from the trial ends in a line on standard error and a failing exit
 * code.
 */
#include "Trials.h"

#include <QCoreApplication>

#include <iostream>

using namespace Pevra;
using namespace Pevra::Bench;

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const Clock clock;

    const QMap<QString, void (Trials::*)()> byName{{"start", &Trials::Start},
                                                   {"idle", &Trials::Idle},
                                                   {"call", &Trials::Call},
                                                   {"many-calls", &Trials::ManyCalls},
                                                   {"history", &Trials::History}};
    // A missing argument gives an empty name, and an unknown name a null pointer, which the test
    // below catches.
    const auto trial = byName.value(QCoreApplication::arguments().value(1));
    // Anywhere else it would sign in over the user's own settings.
    if (!trial || !qEnvironmentVariableIsSet("PEVRA_DESKTOP")) {
        std::cerr << "Usage: scripts/desktop pevra-trial " << byName.keys().join('|').toStdString() << '\n';
        return EXIT_FAILURE;
    }
    (Trials().*trial)();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pevra-trial: " << error.what() << '\n';
    return EXIT_FAILURE;
}

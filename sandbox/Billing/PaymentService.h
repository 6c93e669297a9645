#pragma once

#include "sandbox/World.h"

#include <map>

namespace Pevra::Sandbox {

/// Turns cards into single-use tokens. It takes 4242424242424242 and 5555555555554444, and declines 4000000000000002.
class PaymentService : public Feature
{
public:
    /// What a token tells the billing service of its card.
    struct Card
    {
        QString Brand;
        QString LastDigits;
        QString Month;
        QString Year;
    };

    explicit PaymentService(World& world);

    /// None for a token that is unknown or has been used.
    std::optional<Card> Redeem(const QString& token);

private:
    Answer _createToken(const Request& request);

    World& _world;
    std::map<QString, Card> _tokens;
};

} // namespace Pevra::Sandbox

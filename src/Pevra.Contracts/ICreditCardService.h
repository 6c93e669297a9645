/*
 * Declares asynchronous operations on stored payment cards: one lists them, the others act on a
 * single card by its id.
 */
#pragma once

#include "Pevra.Models/CreditCardToken.h"
#include "Pevra.Toolkit/Task.h"

#include <vector>

namespace Pevra {

/// The stored payment cards.
class ICreditCardService
{
public:
    virtual ~ICreditCardService() = default;

    virtual Task<std::vector<CreditCardToken>> List() = 0;
    virtual Task<bool> Remove(qint64 id) = 0;
    virtual Task<bool> SetDefault(qint64 id) = 0;
};

} // namespace Pevra

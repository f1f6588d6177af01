#pragma once
// What the start scene asks of the game-server client: to register a new account. The request
// runs in the background and its answer is only logged; the game never waits for it.

#include "state/Services.h"

namespace dt {

class Registrar {
public:
    virtual ~Registrar() = default;
    virtual void Register(const RequestBody& body) = 0;
};

}  // namespace dt
